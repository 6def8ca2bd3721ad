// Esc in the dialogs that have a Cancel or a Close: it does what that button
// does, wherever the focus stands in the window.
#include <gtest/gtest.h>

#include <QShortcut>
#include <memory>

#include "dialogs.hpp"
#include "fft_window.hpp"
#include "options_dialog.hpp"
#include "settings_dialog.hpp"
#include "torvik_program.hpp"
#include "support/program_fixture.hpp"
#include "test_guards.hpp"

namespace {

// Esc pressed in the window: its Esc shortcut fires as Qt fires it for the
// key. False when the window has none.
bool Press_Esc(QWidget* window) {
    for (QShortcut* s : window->findChildren<QShortcut*>())
        if (s->key() == QKeySequence(Qt::Key_Escape) && s->isEnabled() && s->context() == Qt::WindowShortcut) {
            emit s->activated();
            return true;
        }
    return false;
}

using Torvik_Fixture = program_tests::Program_Fixture<torvik::Torvik_Program, model::Torvik_Model>;

struct EscKey : Torvik_Fixture {
    EscKey() : Torvik_Fixture(std::nullopt, nullptr) {}
    plat::Dialog_Script script;
};

// Settings: what was typed is dropped and the dialog hides, as with Cancel,
// even from a box whose check would refuse the text.
TEST_F(EscKey, SettingsCancels) {
    views::Settings_Dialog dlg{m};
    dlg.Show();
    const std::string freq = S.Freq_Text;
    plat::Text_Box* box = dlg.Box(views::Settings_Dialog::Freq);
    box->setFocus();
    box->Set_Text("99999");
    ASSERT_TRUE(Press_Esc(&dlg));
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(S.Freq_Text, freq);
    EXPECT_TRUE(script.Shown.empty()) << script.Shown[0].Text;
    dlg.Show();
    EXPECT_EQ(box->Text(), freq);
}

// Options: the choices made go back, as with Cancel.
TEST_F(EscKey, OptionsCancels) {
    S.Auto_Scale_On = FALSE_FLAG;
    views::Options_Dialog dlg{m};
    dlg.Show();
    dlg.Option_Auto->setChecked(true);
    ASSERT_TRUE(Press_Esc(&dlg));
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(S.Auto_Scale_On, FALSE_FLAG);
}

// The FFT window: closed, back to Phase, as with Close.
TEST_F(EscKey, FftWindowCloses) {
    int phases = 0;
    targets.Phase = [&] { ++phases; };
    views::FFT_Window fft{m, program, targets};
    fft.Show();
    ASSERT_TRUE(Press_Esc(&fft));
    EXPECT_FALSE(fft.isVisible());
    EXPECT_EQ(phases, 1);
}

}  // namespace
