/*
 * Checks ScriptedDialogs, which records every message box and dialog call and answers each from
 * queued answers or a default. Message boxes take the queued answer if it fits their buttons, and
 * otherwise the set default or their first button. The file, colour, font and printer dialogs give
 * nothing unless an answer was queued. Calls() keeps the request behind each of them.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/headless/ScriptedDialogs.h"

using platform::DialogKind;
using platform::MsgBoxButtons;
using platform::MsgBoxIcon;
using platform::MsgBoxResult;
using platform::ScriptedDialogs;

// The first call leaves out the title and the system-modal flag, so it shows their defaults: the
// application's title and false.
TEST(ScriptedDialogs, RecordsMessagesWithTheApplicationTitleAsDefault) {
    ScriptedDialogs dialogs;
    dialogs.MsgBox("Please load a ballpark layout.", MsgBoxButtons::OKOnly, MsgBoxIcon::Information);
    dialogs.MsgBox("ERR. Team grid is missing data. Team data not found.", MsgBoxButtons::OKOnly,
                   MsgBoxIcon::Exclamation, "Gridview data missing", true);

    const auto messages = dialogs.Messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].text, "Please load a ballpark layout.");
    EXPECT_EQ(messages[0].title, "Kelvane Baseball");
    EXPECT_EQ(messages[0].icon, MsgBoxIcon::Information);
    EXPECT_FALSE(messages[0].systemModal);
    EXPECT_EQ(messages[1].title, "Gridview data missing");
    EXPECT_EQ(messages[1].icon, MsgBoxIcon::Exclamation);
    EXPECT_TRUE(messages[1].systemModal);
    EXPECT_EQ(dialogs.LastMessage()->title, "Gridview data missing");
}

// An unscripted answer is the first button of the set; the default set below is used only where
// the box has that button, so an OK-only box still answers OK.
TEST(ScriptedDialogs, UnscriptedMessagesAnswerTheirFirstButtonOrTheSetDefault) {
    const struct {
        MsgBoxButtons buttons;
        MsgBoxResult first;
    } cases[] = {
        {MsgBoxButtons::OKOnly, MsgBoxResult::OK},
        {MsgBoxButtons::OKCancel, MsgBoxResult::OK},
        {MsgBoxButtons::AbortRetryIgnore, MsgBoxResult::Abort},
        {MsgBoxButtons::YesNoCancel, MsgBoxResult::Yes},
        {MsgBoxButtons::YesNo, MsgBoxResult::Yes},
        {MsgBoxButtons::RetryCancel, MsgBoxResult::Retry},
    };
    ScriptedDialogs dialogs;
    for (const auto& c : cases) EXPECT_EQ(dialogs.MsgBox("?", c.buttons), c.first);

    dialogs.SetDefaultAnswer(MsgBoxResult::No);
    EXPECT_EQ(dialogs.MsgBox("Reset?", MsgBoxButtons::YesNo), MsgBoxResult::No);
    EXPECT_EQ(dialogs.MsgBox("Saved.", MsgBoxButtons::OKOnly), MsgBoxResult::OK);
}

// Answers are taken first in, first out; once the queue is empty the first button applies again.
TEST(ScriptedDialogs, ScriptedAnswersAreUsedInOrderAndMustFitTheBox) {
    ScriptedDialogs dialogs;
    dialogs.QueueAnswer(MsgBoxResult::No);
    dialogs.QueueAnswer(MsgBoxResult::Cancel);
    EXPECT_EQ(dialogs.MsgBox("first", MsgBoxButtons::YesNo), MsgBoxResult::No);
    EXPECT_EQ(dialogs.MsgBox("second", MsgBoxButtons::YesNoCancel), MsgBoxResult::Cancel);
    EXPECT_EQ(dialogs.MsgBox("third", MsgBoxButtons::YesNo), MsgBoxResult::Yes);

    dialogs.QueueAnswer(MsgBoxResult::Yes);
    // A queued Yes does not fit an OK-only box, so the call throws.
    EXPECT_THROW(dialogs.MsgBox("no Yes here", MsgBoxButtons::OKOnly), std::logic_error);
}

TEST(ScriptedDialogs, OtherDialogsAreCancelledUnlessScripted) {
    ScriptedDialogs dialogs;
    platform::FileDialogRequest open;
    open.title = "Open Image";
    open.filter = "Graphic Files (*.bmp;*.jpg)|*.bmp;*.jpg";
    open.initialFolder = "/game/logos";

    // With nothing queued every dialog gives an empty result or false, and each call is still
    // recorded.
    EXPECT_EQ(dialogs.OpenFile(open), std::nullopt);
    EXPECT_EQ(dialogs.SaveFile(open), std::nullopt);
    EXPECT_EQ(dialogs.ChooseColor(255), std::nullopt);
    EXPECT_EQ(dialogs.ChooseFont({"Arial", 9.75}), std::nullopt);
    EXPECT_FALSE(dialogs.ShowPrinter());

    dialogs.QueueOpenFile("/game/logos/Cubs.jpg");
    dialogs.QueueColor(65280);
    const platform::FontChoice calibri{"Calibri", 9, true};
    dialogs.QueueFont(calibri);
    dialogs.QueuePrinter(true);
    EXPECT_EQ(dialogs.OpenFile(open), "/game/logos/Cubs.jpg");
    EXPECT_EQ(dialogs.ChooseColor(255), 65280);
    EXPECT_EQ(dialogs.ChooseFont({"Arial", 9.75}), calibri);
    EXPECT_TRUE(dialogs.ShowPrinter());

    const auto& calls = dialogs.Calls();
    // The nine calls are the five unscripted ones and the four scripted ones; each entry keeps
    // what its request carried: title, filter and folder, initial colour or initial font.
    ASSERT_EQ(calls.size(), 9u);
    EXPECT_EQ(calls[0].kind, DialogKind::OpenFile);
    EXPECT_EQ(calls[0].title, "Open Image");
    EXPECT_EQ(calls[0].file->filter, "Graphic Files (*.bmp;*.jpg)|*.bmp;*.jpg");
    EXPECT_EQ(calls[0].file->initialFolder, "/game/logos");
    EXPECT_EQ(calls[1].kind, DialogKind::SaveFile);
    EXPECT_EQ(calls[2].kind, DialogKind::Color);
    EXPECT_EQ(calls[2].initialColor, 255);
    EXPECT_EQ(calls[3].initialFont->name, "Arial");
    EXPECT_EQ(calls[4].kind, DialogKind::Printer);
}
