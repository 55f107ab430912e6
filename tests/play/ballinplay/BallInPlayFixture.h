// The player cards' started game screen with a field laid out: fielders, markers and balls at
// known places (twips), so flights and rolls can be stepped on the virtual clock.
#pragma once

#include "atbat/AtBatFixture.h"
#include "play/ballinplay/BallInPlay.h"

namespace ballinplay_test {

class BallInPlayFixture : public atbat_test::AtBatFixture {
  protected:
    BallInPlayFixture() {
        shell::Main& m = main();
        m.Picture2.Move(0, 0, 18855, 10575);
        Place(m.lbl_Catch, 9000, 9300);
        Place(m.lbl_Pitch, 9000, 7200);
        Place(m.lbl_1st, 11000, 7000);
        Place(m.lbl_2nd, 10200, 5600);
        Place(m.lbl_SS, 7800, 5600);
        Place(m.lbl_3rd, 7000, 7000);
        Place(m.lbl_LF, 5000, 3200);
        Place(m.lbl_CF, 9000, 2400);
        Place(m.lbl_RF, 13000, 3200);
        for (int z = 0; z < 7; ++z) {
            const float left = 3000.0f + 2000.0f * static_cast<float>(z);
            m.lbl_TopWall[z].Move(left, 600 + z, 600, 255);
            m.lbl_BottomWall[z].Move(left + 10, 1200 + z, 600, 255);
            m.lbl_HomerLoc[z].Move(left + 20, 100 + z, 600, 255);
            m.lbl_NormPosOF[z].Move(left + 30, 2600 + z, 600, 255);
            m.lbl_ShortPosOF[z].Move(left + 40, 4200 + z, 600, 255);
        }
        for (int k = 0; k < 4; ++k)
            m.lbl_InfPO[k].Move(7000.0f + 1300.0f * static_cast<float>(k), 6200 + k, 600, 255);
        for (int i = 0; i < 9; ++i) ctrls().tb_FieldPosition[i].Text = ".985";
        vars().ShallowPark = true;
        vars().DeepPark = false;
        vars().WallSlope = 2;
        ball().CalcFielderDirections();
    }

    static void Place(forms::Label& label, float left, float top) { label.Move(left, top, 1000, 255); }
    play::BallInPlay& ball() { return program().ballInPlay; }
    void Draws(std::initializer_list<int> draws) {
        for (int d : draws) p.io.random.QueueDraw(d);
    }
    void Advance(double ms) { p.io.clock.Advance(ms); }
    // Puts the pitched ball where "Next Up..." leaves it: on the pitcher's spot, the ball in play on
    // the catcher's.
    void PrepareBalls() {
        shell::Main& m = main();
        m.Shape2.Left = m.lbl_Pitch.Left.get() + m.lbl_Pitch.Width.get() / 2;
        m.Shape2.Top = m.lbl_Pitch.Top.get() - m.lbl_Pitch.Height.get();
        m.Ob.Left = m.lbl_Catch.Left.get() + m.lbl_Catch.Width.get() / 2;
        m.Ob.Top = m.lbl_Catch.Top.get() - m.lbl_Catch.Height.get();
        ball().CalcFielderDirections();
    }
    bool Flying() { return main().Timer5.Enabled || main().Timer8.Enabled; }
    // Steps the flight to its end, tick by tick; the number of ticks it took.
    int FlyToEnd(int interval = 66) {
        int ticks = 0;
        while (Flying() && ticks < 1000) {
            Advance(interval);
            ++ticks;
        }
        return ticks;
    }
};

}  // namespace ballinplay_test
