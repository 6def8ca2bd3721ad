// The shipped examples' comments against the Examples window that shows
// them: a student reads only the lines that fit the comment box, so a
// comment cut at its foot loses what it says last.
#pragma once

#include <gtest/gtest.h>

#include "examples_dialog.hpp"

namespace shipped {

// Every comment of the three shipped sets, chosen in the list, fits the
// comment box with its words wrapped.
inline void Expect_Comments_Shown_Whole(views::Examples_Dialog& dlg) {
    using Set_Click = void (views::Examples_Dialog::*)();
    for (const Set_Click set : {&views::Examples_Dialog::Basic_Click, &views::Examples_Dialog::Extended_Click,
                                &views::Examples_Dialog::Custom_Click}) {
        (dlg.*set)();
        for (int i = 0; i < static_cast<int>(dlg.Set().Records.size()); ++i) {
            const analysis::Example_Record& rec = dlg.Set().Records[static_cast<size_t>(i)];
            dlg.List1->Set_List_Index(i);
            dlg.List_Click();
            const plat::Label& box = *dlg.Label_Comment;
            ASSERT_EQ(box.Text(), rec.Comment) << rec.Name;
            EXPECT_LE(box.heightForWidth(box.width()), box.height()) << rec.Name << " is cut in the comment box";
        }
    }
}

}  // namespace shipped
