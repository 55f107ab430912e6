// The About box: title, version, description, the product's web page and the system information
// button.
#pragma once

class Program;

namespace shell {

class frmAbout;

class AboutBox {
  public:
    explicit AboutBox(Program& program) : m_program(program) {}

    void Bind(frmAbout& box);

    void Form_Load();
    void cmdOK_Click();
    void cmdSysInfo_Click() { StartSysInfo(); }
    // The platform has no system information program: says so.
    void StartSysInfo();
    void Label1_MouseMove();
    void Label1_Click();

  private:
    Program& m_program;
};

}  // namespace shell
