// A hand-edited example set in a program's own layout: three examples made
// from the state as it stands, the middle one with one item changed. O&K
// refuses that example alone and leaves the settings as they were; the
// others apply; saved again the set is the same bytes; and where the item is
// an integer the state holds, "&Create New Example" refuses that value too.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "dialogs.hpp"
#include "example_file.hpp"
#include "examples_dialog.hpp"

namespace program_tests {

// One item of the middle example changed by hand: its place after the name
// and the comment (the setting texts in file order, then the seven
// integers), the item as it stands in the file, and what O&K says of it.
struct Hand_Edit {
    size_t Item;
    std::string Value;
    std::string Message;
    std::string Title = "Examples";
};

// The set file: the state's example three times, the setting texts as the
// reader keeps them (no leading blank), the middle one with `edit`.
inline std::string Hand_Edited_Set(const analysis::Example_Format& format, const Shared_State& S,
                                   const Hand_Edit& edit) {
    analysis::Example_Record r = analysis::Example_From_State(format, S);
    for (std::string* t : analysis::Setting_Texts_Of(r, format)) t->erase(0, t->find_first_not_of(' '));
    r.Comment = "c";
    analysis::Example_Set set{"Hand-edited", {r, r, r}, ""};
    set.Records[0].Name = " First";
    set.Records[1].Name = " Edited";
    set.Records[2].Name = " Last";
    const std::string written = analysis::Examples_Format_File(set, format, false);
    // The line of the edited item: three lines of the head, one record, the
    // name and the comment.
    const size_t per_record = 2 + format.Texts.size() + format.Integers.size();
    const size_t line = 3 + per_record + 2 + edit.Item;
    size_t at = 0;
    for (size_t i = 0; i < line; ++i) at = written.find("\r\n", at) + 2;
    return written.substr(0, at) + edit.Value + written.substr(written.find("\r\n", at));
}

inline std::string File_Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// What the settings hold, as an example would keep them, and where the views
// stand.
inline void Expect_Settings_Kept(const analysis::Example_Format& format, const Shared_State& before,
                                 const Shared_State& S) {
    EXPECT_EQ(analysis::Example_From_State(format, S), analysis::Example_From_State(format, before));
    EXPECT_EQ(S.Form_Code, before.Form_Code);
    EXPECT_EQ(S.Poincare_On, before.Poincare_On);
    EXPECT_EQ(S.Drive_Freq, before.Drive_Freq);
    EXPECT_EQ(S.Angle, before.Angle);
}

// Each edit in a set of its own, opened in the program's Examples window
// (the current directory takes the file).
inline void Expect_Refused_Alone(views::Examples_Dialog& dlg, plat::Dialog_Script& script, Shared_State& S,
                                 const analysis::Example_Format& format, const std::vector<Hand_Edit>& edits) {
    const auto messages = [&script] {
        std::vector<plat::Shown_Dialog> m;
        for (const plat::Shown_Dialog& d : script.Shown)
            if (d.What == plat::Shown_Dialog::Kind::Message) m.push_back(d);
        return m;
    };
    const Shared_State start = S;
    for (const Hand_Edit& e : edits) {
        SCOPED_TRACE("item " + std::to_string(e.Item) + " = '" + e.Value + "'");
        S = start;
        const std::string file = Hand_Edited_Set(format, S, e);
        std::ofstream("hand.dat", std::ios::binary) << file;
        dlg.Show();
        dlg.File_Box = [](bool, const std::string&) { return std::optional<std::string>("hand.dat"); };
        script.Shown.clear();
        dlg.Open_Click();
        EXPECT_TRUE(messages().empty()) << messages().front().Text;
        ASSERT_EQ(dlg.List1->List_Count(), 3);

        S.Form_Code = "Sy";
        S.Poincare_On = FALSE_FLAG;
        const Shared_State before = S;
        dlg.List1->Set_List_Index(1);
        dlg.OK_Click();
        const std::vector<plat::Shown_Dialog> shown = messages();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].Text, e.Message);
        EXPECT_EQ(shown[0].Title, e.Title);
        EXPECT_EQ(shown[0].Icon, model::Msg_Icon::Exclamation);
        EXPECT_TRUE(dlg.isVisible());
        Expect_Settings_Kept(format, before, S);

        // The examples around it apply.
        dlg.List1->Set_List_Index(2);
        dlg.OK_Click();
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_EQ(S.Form_Code, "Ex");
        dlg.Show();
        dlg.List1->Set_List_Index(0);
        dlg.OK_Click();
        EXPECT_FALSE(dlg.isVisible());

        // Saved (an example moved down and back up), the file is the same.
        dlg.Show();
        dlg.List1->Set_List_Index(0);
        dlg.Down_Click();
        dlg.Up_Click();
        ASSERT_TRUE(dlg.Set_Changed());
        script.Answer(model::Msg_Answer::Yes);  // overwrite hand.dat
        dlg.Save_Click();
        EXPECT_FALSE(dlg.Set_Changed());
        EXPECT_EQ(File_Bytes("hand.dat"), file);

        // A state holding the same integer makes no example.
        const size_t texts = format.Texts.size();
        if (e.Item >= texts && format.Integers[e.Item - texts].Setting) {
            const analysis::Example_Integer_Field& f = format.Integers[e.Item - texts];
            S.*(f.Setting) = static_cast<Integer>(std::stoi(e.Value));
            const analysis::Example_Set set = dlg.Set();
            script.Shown.clear();
            script.Answer(model::Msg_Answer::No);  // the initial conditions as they stand
            dlg.Create_Click();
            ASSERT_FALSE(messages().empty());
            EXPECT_EQ(messages().back().Text, views::EXAMPLE_OUT_OF_RANGE);
            EXPECT_FALSE(dlg.Editing_Comment());
            EXPECT_EQ(dlg.Set(), set);
            EXPECT_FALSE(dlg.Set_Changed());
        }
        dlg.Cancel_Click();
    }
    S = start;
}

}  // namespace program_tests
