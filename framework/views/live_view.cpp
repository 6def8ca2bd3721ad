/*
 * Holds the behaviour shared by the animated pendulum windows. Each timer tick runs Timer_Event,
 * which performs a number of Timer_Tick calls and serves events between them. Pace_Next_Event then
 * lengthens the next interval by any busy delay owed through Owe_Delay. The model M and its state
 * S are shared with the picture. Go, Step, Skip, Erase and Restart stop the timer, change S and
 * the counter labels, push a model checkpoint, and restart the timer when the view was running. A
 * skip integrates whole periods in one loop while drawing a progress bar, then glides the pendulum
 * to its new angle. The parameter panels, the numeric boxes filtered through Edit_Guard, and the
 * menus are built and wired here, following the per-program switches in program_.Live_Views() and
 * program_.Menus().
 */
#include "live_view.hpp"

#include <QElapsedTimer>

#include <QAction>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "dialogs.hpp"
#include "help.hpp"
#include "numbers.hpp"
#include "period_clock.hpp"
#include "vector_state.hpp"

namespace views {
namespace {
constexpr Color WHITE = 0xFFFFFF, SILVER = 0xC0C0C0, BLUE = 0xFF0000, LIGHT_YELLOW = 0x0080FFFF;
std::string count_text(int64_t n) { return std::to_string(n); }
}  // namespace

// Right-aligns the caption so that its text plus two spaces ends at width; a caption wider than
// width is pinned at x 0 instead of going off the left edge.
void Place_Time_Caption(plat::Label* caption, int width, int top) {
    caption->adjustSize();
    const int x = width - caption->fontMetrics().horizontalAdvance(caption->text() + "  ");
    caption->move(std::max(0, x), top);
}

Live_View::Live_View(model::Model_Module& model, const Program& program, const Targets& targets)
    : M(model), S(model.S), program_(program), targets_(targets) {
    timer_.On_Tick = [this] { Timer_Event(); };
    // F1 opened the program's help file, which is not shipped; a view with
    // help of its own for the window gives F1 that instead.
    Set_Help([] { plat::Help_Not_Available(); });
}

Live_View::~Live_View() = default;

void Live_View::Make_Pictures(QWidget* parent, int left, int top, int width, int height) {
    // Pic_Osc stays hidden with Auto_Redraw on and holds the drawing. Pic_Osc1, at the same place,
    // is the visible one and is refreshed by the callback that copies Pic_Osc onto it.
    Pic_Osc = new plat::Picture(plat::Container_Of(parent));
    Pic_Osc->Set_Twips_Geometry(left, top, width, height);
    Pic_Osc->hide();
    Pic_Osc->Auto_Redraw = true;
    Pic_Osc1 = new plat::Picture(plat::Container_Of(parent));
    Pic_Osc1->Set_Twips_Geometry(left, top, width, height);
    picture_ = program_.Make_Pendulum_Picture(
        S, *Pic_Osc, [this] { Pic_Osc1->Copy_From(*Pic_Osc); }, Dial());
    // The scale is set up before anything draws, so the first Draw_Dial or Draw_Pendulum uses the
    // picture's coordinates.
    picture_->Setup_Scale();
}

// While paused, the time label shows elapsed model time with one decimal; while running, Time_Text
// shows the whole count of elapsed periods.
std::string Live_View::Paused_Time_Text() const { return num::Format(model::Elapsed_Time(S), "##0.0"); }

std::string Live_View::Time_Text() const { return count_text(S.Elapsed_Periods); }

void Live_View::Set_Timer_Interval() {
    timer_.Set_Interval(Base_Interval());
    // A glide's frames keep the view's pace.
    if (glide_.Running()) glide_.Set_Interval(Base_Interval());
}

void Live_View::Start_Animation() {
    // A delay owed before a pause is dropped, so the first interval after Go is the plain
    // Base_Interval.
    owed_roots_ = 0;
    running_ = true;
    Set_Timer_Interval();
    timer_.Set_Enabled(true);
}

void Live_View::Stop_Animation() {
    running_ = false;
    timer_.Set_Enabled(false);
}

void Live_View::Stay_Paused() {
    Stop_Animation();
    if (Command_Step) Command_Step->setEnabled(true);
    if (Mnu_Step) Mnu_Step->setEnabled(true);
}

void Live_View::Timer_Event() {
    // A glide in progress is ended before the ticks move the pendulum, so two drawings never chase
    // each other.
    End_Glide();
    // A view that was paused or left while events were served does not tick.
    for (int k = 0; k < Ticks_Per_Timer_Event(); ++k) {
        // Tested before each tick, because Do_Events may have run Go, Leave or a hide since the
        // last one.
        if (!running_ || !isVisible()) break;
        Timer_Tick();
        plat::Do_Events();
    }
    // Runs even when the loop broke off early; Pace_Next_Event itself returns without change once
    // the view is not running.
    Pace_Next_Event();
}

void Live_View::Owe_Delay(long steps, int roots_per_speed) {
    // The owed amount grows with Speed. For example, 10 steps with roots_per_speed 2 at Speed 5
    // owe 100 roots, which Pace_Next_Event turns into 100 × BUSY_ROOT_MICROSECONDS / 1000
    // milliseconds.
    owed_roots_ += static_cast<double>(steps) * roots_per_speed * S.Speed;
}

void Live_View::Pace_Next_Event() {
    // A view without a busy delay keeps its timer as Speed set it.
    const double owed_ms = owed_roots_ * BUSY_ROOT_MICROSECONDS / 1000;
    // The debt is cleared each event, so each delay lengthens only the next interval.
    owed_roots_ = 0;
    // paced_ records that the last interval was lengthened. One event with no debt then restores
    // Base_Interval, and later debt-free events leave the timer alone.
    if (!running_ || (owed_ms <= 0 && !paced_)) return;
    paced_ = owed_ms > 0;
    // The added delay is capped at 60000 ms, so a large debt cannot stall the view for more than a
    // minute per event.
    timer_.Set_Interval(Base_Interval() + num::nint(std::min(owed_ms, 60000.0)));
}

void Live_View::Fit_Numbers(std::initializer_list<plat::Label*> more) {
    // Null labels are skipped, so a view that lacks one of the counters can still call this.
    for (plat::Label* l : {Label_Time, Label_Osc, Label_RevR, Label_RevL})
        if (l) l->Set_Fit_Width(true);
    for (plat::Label* l : more)
        if (l) l->Set_Fit_Width(true);
}

void Live_View::Go_Click() {
    End_Glide();
    if (!running_) {
        // The time label switches from the paused form back to the period count before the timer
        // starts.
        Label_Time->Set_Text(Time_Text());
        Command_Go->Set_Caption("Pause");
        if (Command_Step) Command_Step->setEnabled(false);
        if (Mnu_Step) Mnu_Step->setEnabled(false);
        Start_Animation();
    } else {
        Stop_Animation();
        Label_Time->Set_Text(Paused_Time_Text());
        if (Command_Step) Command_Step->setEnabled(true);
        if (Mnu_Step) Mnu_Step->setEnabled(true);
        Command_Go->Set_Caption("Go");
        // Called after the caption, the time and Step are in their paused state, so an override
        // sees the view as the user will.
        On_Paused();
    }
}

void Live_View::Step_Click() {
    // Step does nothing while the timer runs; it advances by exactly one Tick only when paused.
    if (running_) return;
    End_Glide();
    Tick();
}

void Live_View::Period_End() {
    // The period is ended in the model first, the graph views count it towards a full plot, and
    // the checkpoint is pushed after the label shows the new count.
    model::End_Period(S);
    if (Is_Graph_View()) ++S.Plot_Periods;
    Label_Time->Set_Text(Time_Text());
    M.Push_Checkpoint();
    if (Is_Graph_View()) Show_Revs_If_Counted();
}

void Live_View::Skip_Periods(int n) {
    Skip_With_Bar(n);
    End_Bar();
    Command_Go->Set_Caption(Go_Caption());
    Command_Go->setFocus();
}

void Live_View::Skip_With_Bar(int n) {
    // A count below 1 becomes 1, so the width per box below never divides by zero.
    if (n < 1) n = 1;
    if (Wait_Box_Only_While_Skipping()) Pic_Wait->show();
    Pic_Wait->Set_Screen_Interval(plat::PROGRESS_INTERVAL_MS);
    Pic_Wait->Set_Back_Color(WHITE);
    Pic_Wait->Scale_Pixels();
    const double width = Pic_Wait->Scale_Width(), height = Pic_Wait->Scale_Height();
    // Each period gets an equal slice of the bar. For example, a bar 300 pixels wide with n 7
    // gives w = nint(42.86) = 43, and the seventh box ends at 301.
    const int w = num::nint(width / n);
    last_skip_boxes_ = 0;
    // Each period has its box on the bar, standing before the period is
    // integrated. The boxes side by side make one box, drawn only when the
    // bar is shown: the loop serves no events, so the bar is put on the
    // screen from here, as often as the eye follows it. A skip shorter than
    // a frame shows its bar once, complete, at its end: each showing is a
    // round trip to the display that costs more than the periods of a short
    // skip.
    int drawn = 0;
    const auto draw_boxes = [&](int upto) {
        // Fills one rectangle from the last drawn edge to box upto, so catching up after several
        // periods costs a single Box call.
        if (upto > drawn) Pic_Wait->Box(w * drawn, 0, w * upto, height, BLUE, true);
        drawn = upto;
    };
    // The drawing may leave the vector unit in a state that slows the
    // periods' arithmetic down by half: it is cleared after each drawing.
    plat::Clear_Wide_Vector_Halves();
    QElapsedTimer skipping;
    skipping.start();
    for (int i = 1; i <= n; ++i) {
        ++last_skip_boxes_;
        // The timer is never restarted. Once the first interval has passed, every later period
        // redraws its boxes, and Show_If_Due decides whether the screen is updated.
        if (skipping.elapsed() >= plat::PROGRESS_INTERVAL_MS) {
            // The "Wait" caption is set on the first showing only; wait_when_shown_ then drops so
            // the caption is not set again.
            if (wait_when_shown_) {
                Command_Go->Set_Caption("Wait");
                wait_when_shown_ = false;
            }
            draw_boxes(i);
            Pic_Wait->Show_If_Due();
            plat::Clear_Wide_Vector_Halves();
        }
        M.Step_Period();
    }
    // Completes the bar to n boxes even when no interval passed, which is the short-skip case
    // whose bar End_Bar shows once.
    draw_boxes(n);
}

void Live_View::End_Bar() {
    // Puts the finished bar on screen, then either hides the wait box or leaves it on a silver
    // back, as the program chooses through Wait_Box_Only_While_Skipping.
    Pic_Wait->Show_If_Due(true);
    if (Wait_Box_Only_While_Skipping())
        Pic_Wait->hide();
    else
        Pic_Wait->Set_Back_Color(SILVER);
}

void Live_View::Skip_Click() {
    const bool was_running = running_;
    // Go says "Wait" from the first showing of the bar on, and takes its
    // caption once at the end: a skip over within a frame is never seen
    // waiting, and Go is not drawn again with the caption it had. The
    // complete bar goes to the screen with everything else the skip changed.
    wait_when_shown_ = true;
    End_Glide();
    Stop_Animation();
    // The angle on screen is recorded before Restore_Point so that the glide after the skip starts
    // from where the pendulum was last seen.
    S.Last_Shown_Angle = static_cast<Single>(S.Angle);
    Restore_Point();
    Skip_With_Bar(S.Skip_Periods);
    wait_when_shown_ = false;
    Command_Go->setFocus();
    if (Is_Graph_View()) S.Plot_Periods = 0;
    // The drive phase is set to a whole number of turns. For example, after 12 periods it is 24π,
    // so the drive goes on from the same phase as at t = 0.
    S.Drive_Phase = S.Two_Pi * S.Period_Count;
    M.Push_Checkpoint();
    Label_Osc->Set_Text(num::plain(S.Osc_Count));
    Label_RevR->Set_Text(count_text(S.Rev_Right));
    Label_RevL->Set_Text(count_text(S.Rev_Left));
    Label_Time->Set_Text(Time_Text());
    // The skip ends on a period boundary and the motion goes on from it.
    M.Drive_Boundary();
    // The picture follows the skip (the graph views glide as they draw again
    // from the new state).
    if (!Is_Graph_View()) Glide();
    Skip_Extras();
    Command_Go->Set_Caption("Go");
    // Stop_Animation has cleared running_, so Go_Click takes its start branch and the view resumes
    // with the "Pause" caption.
    if (was_running) Go_Click();
    End_Bar();
}

void Live_View::Count_Column(int columns_per_period, int periods_shown, const std::function<void()>& period_end,
                             const std::function<void()>& plot_full) {
    // Tick_Count is raised before the drive is told its column. For example, with 40 columns per
    // period, the 40th column ends the period and the count returns to 0.
    Drive_Count(++S.Tick_Count, columns_per_period);
    if (S.Tick_Count < columns_per_period) return;
    period_end();
    S.Tick_Count = 0;
    // Checked after period_end, which may advance Plot_Periods; plot_full then runs once and the
    // plot count starts again from 0.
    if (S.Plot_Periods >= periods_shown) {
        plot_full();
        S.Plot_Periods = 0;
    }
}

void Live_View::Drive_Count(int k, int n) {
    // k % n + 1 maps the column to the units 1 through n. For example, with n 40, k 39 gives unit
    // 40 and k 40 gives unit 1.
    M.Enter_Drive_Unit(k % n + 1, n);
    if (Is_Held_Drive() && model::Held_Drive::Switch_After(k, n)) Draw_Held_Edge();
}

void Live_View::Draw_Drive(plat::Picture* p, int x0, int y0, int x1, int y1, Color line, Color dot) {
    // A held drive is marked with a single dot at the new point; any other drive is joined from
    // the previous point with a line.
    if (Is_Held_Drive())
        p->PSet(x1, y1, dot);
    else
        p->Line(x0, y0, x1, y1, line);
}

int Live_View::Column_Steps() const {
    const int n = program_.Live_Views().Column_Steps;
    // The program's configured count wins when it is positive, otherwise the model's Step_Density
    // is used, and the result is never below 1.
    return std::max(1, n > 0 ? n : static_cast<int>(S.Step_Density));
}

void Live_View::Advance_In_Blocks(int blocks, int delay_roots, bool each_block) {
    blocks = std::max(1, blocks);
    // Integer division splits half a column's steps into blocks. For example, 100 column steps in
    // 3 blocks give 16 steps per block, 48 in all.
    const int steps = Column_Steps() / 2 / blocks;
    for (int pass = 0; pass < blocks; ++pass) {
        for (int i = 0; i < steps; ++i) M.View_Step();
        if (delay_roots != 0) Owe_Delay(steps, delay_roots);
        if (each_block) Reversal_Test();
        picture_->Draw_Pendulum();
    }
    // With each_block off, the reversal test runs once after all the blocks instead of after each
    // one.
    if (!each_block) Reversal_Test();
}

void Live_View::Glide() {
    // The model angle jumps to the saved angle at once, while the glide animates the picture from
    // Last_Shown_Angle to it at the view's own pace.
    S.Angle = S.Saved_Angle;
    glide_.Start(
        *picture_, [this] { picture_->Draw_Pendulum(); }, [this] { return isVisible(); },
        {S.Last_Shown_Angle, S.Saved_Angle, Glide_Step(), Glide_Scales_With_Distance(), Glide_Ends_With_Redraw()},
        Base_Interval());
}

void Live_View::Reset() {
    // Counters are cleared first, then the angle is set, placed in its frame by Start_In_Frame,
    // and given its starting velocity; the start state is checkpointed last.
    S.Last_Shown_Angle = static_cast<Single>(S.Angle);
    S.Osc_Count = 0;
    // Syst writes the count in its usual form; the graph views a bare 0.
    Label_Osc->Set_Text(Is_Graph_View() ? "0" : num::Format(0, "##0.0"));
    model::Reset_Periods(S);
    Label_Time->Set_Text("0");
    if (Is_Graph_View()) {
        S.Plot_Periods = 0;
        S.Drive_Phase = 0;
    }
    Label_Pos->Set_Text("");
    Label_Neg->Set_Text("");
    S.Rev_Right = 0;
    S.Rev_Left = 0;
    Label_RevR->Set_Text("0");
    Label_RevL->Set_Text("0");
    Hide_Revs();
    S.Angle = S.Angle0;
    M.Start_In_Frame();
    S.Velocity = S.Velocity0;
    M.Push_Checkpoint();
}

void Live_View::Restart_Click() {
    // The busy cursor covers the whole reset and redraw, and is turned off before focus returns to
    // Go.
    plat::Set_Busy(true);
    End_Glide();
    const bool shows_start = program_.Live_Views().Restart_Shows_Start;
    // Where Restart leaves Go's caption alone, a running view pauses as Go
    // pauses it (caption "Go", Step available).
    if (!shows_start && running_) Go_Click();
    Stop_Animation();
    Reset();
    Restart_Drawing();
    Label_Time->Set_Text(Time_Text());
    if (shows_start) Command_Go->Set_Caption(Is_Graph_View() ? "Start" : "&Start");
    plat::Set_Busy(false);
    Command_Go->setFocus();
}

QAction* Live_View::Item_For(const std::function<void()>& target, QAction* item) {
    // With no target, the item is removed from every widget that holds it. The item is returned
    // either way, so the caller's pointer stays usable.
    if (!target)
        for (QObject* owner : item->associatedObjects())
            if (auto* menu = qobject_cast<QWidget*>(owner)) menu->removeAction(item);
    return item;
}

void Live_View::Leave(const std::function<void()>& target, bool hide) {
    End_Glide();
    // A view left while it runs only stops its timer, its caption and time
    // as they stood (Syst's Input and Exit pause through Go first).
    Stop_Animation();
    // The angle on screen is recorded before Restore_Point, so a later Glide on return starts from
    // what was last seen.
    S.Last_Shown_Angle = static_cast<Single>(S.Angle);
    Restore_Point();
    if (hide) Hide();
    Go_To(target);
}

void Live_View::Reversal_Test() {
    if (!model::Reverses(S.Swing, S.Angle, S.Velocity)) return;
    // Each reversal adds half an oscillation: two turning points make 1.0 on the label.
    S.Osc_Count += 0.5f;
    Label_Osc->Set_Text(num::Format(S.Osc_Count, "##0.0"));
    Show_Turning_Angle();
}

void Live_View::Show_Turning_Angle() {
    // Converts radians to degrees with one decimal. For example, an angle of π/2 shows as 90.0.
    const std::string turn = num::Format(S.Angle * 180 / S.Pi, "##0.0");
    const model::Wrap_Frame f = Turn_Frame();
    // A turning angle outside Zero to Zero + Limit of the turn frame goes to the negative label,
    // and one inside goes to the positive label.
    if (S.Angle < f.Zero || S.Angle > f.Zero + f.Limit)
        Label_Neg->Set_Text(turn);
    else
        Label_Pos->Set_Text(turn);
}

int Live_View::Wrap_Revolution() {
    // All the turns made since the last wrap, however many.
    const model::Wrap_Frame frame = Angle_Frame();
    // Wrap brings S.Angle back into the frame and returns the turns it removed; Counted_Turns
    // decides how many of them count as revolutions, using Edge_Turns.
    const double turns = model::Wrap(S.Angle, frame, model::Wrap_Edge::Open);
    const double counted = model::Counted_Turns(turns, S.Angle, frame, S.Edge_Turns);
    if (counted != 0) Count_Revolutions(counted);
    // The caller receives the turns negated and rounded. For example, a wrap that removed 1.0 turn
    // returns -1.
    return -num::nint(turns);
}

void Live_View::Count_Revolutions(double turns) {
    model::Count_Turns(turns, S.Rev_Right, S.Rev_Left);
    // The sign picks the counter: positive turns update the right-hand count, others the left-hand
    // count.
    if (turns > 0)
        Label_RevR->Set_Text(std::to_string(S.Rev_Right));
    else
        Label_RevL->Set_Text(std::to_string(S.Rev_Left));
    Wrap_Turn_Labels(turns);
}

void Live_View::Wrap_Turn_Labels(double /*turns*/) {
    // This version ignores turns and clears both turning-angle labels, because after a full turn
    // the last turning angle no longer applies.
    Label_Pos->Set_Text("");
    Label_Neg->Set_Text("");
}

void Live_View::Show_Revs() {
    for (plat::Label* l : {Label_Rev, Label_RevR, Label_RevL, Label_RArrow, Label_LArrow})
        if (l) l->show();
}

void Live_View::Hide_Revs() {
    for (plat::Label* l : {Label_Rev, Label_RevR, Label_RevL, Label_RArrow, Label_LArrow})
        if (l) l->hide();
}

void Live_View::Show_Counters() {
    Label_Osc->Set_Text(num::Format(S.Osc_Count, "##0.0"));
    Label_Time->Set_Text(Time_Text());
    Label_RevR->Set_Text(count_text(S.Rev_Right));
    Label_RevL->Set_Text(count_text(S.Rev_Left));
    // The revolution labels appear only once either count is nonzero, which matches what Reset
    // does by hiding them.
    if (S.Rev_Right != 0 || S.Rev_Left != 0)
        Show_Revs();
    else
        Hide_Revs();
}

void Live_View::Set_Periods(int n) {
    // The count is clamped to 1 through Max_Periods; for example, 0 becomes 1.
    periods_shown_ = std::clamp(n, 1, Max_Periods());
    periods_text_ = num::Format(periods_shown_, "#0");
    // The guard is raised before the text is written, so the box's change handler accepts this
    // text instead of restoring its stash.
    Edit_Guard = true;
    if (Text_N1) Text_N1->Set_Text(periods_text_);
}

std::pair<QWidget*, QWidget*> Live_View::Build_Placed_Panel(Param_Panel panel, QWidget* parent, const Param_Place& own,
                                                           const QFont& value_font) {
    // When the place has no Initial frame, the initial-condition rows share the properties frame,
    // and the pair returned holds the same widget twice.
    const Param_Place place = Panel_Place(panel, own);
    const Param_Frame& pf = place.Properties;
    auto* prop = new plat::Frame(parent, pf.Caption, pf.Left, pf.Top, pf.Width, pf.Height);
    QWidget* init = prop;
    if (place.Initial) {
        const Param_Frame& f = *place.Initial;
        init = new plat::Frame(parent, f.Caption, f.Left, f.Top, f.Width, f.Height);
    }
    Build_Param_Panel(panel, prop, init, place.Rows, value_font);
    return {prop, init};
}

void Live_View::Build_Param_Panel(Param_Panel panel, QWidget* properties, QWidget* initial,
                                  const Param_Geometry& g, const QFont& value_font) {
    // Each group fills its own list of row positions, so properties rows and initial-condition
    // rows are counted separately.
    size_t used[2] = {0, 0};
    for (const Param_Row& row : Panel_Rows(panel)) {
        const int group = row.Group == 1 ? 1 : 0;
        const std::vector<std::pair<int, int>>& tops = g.Tops[group];
        const size_t k = used[group]++;
        // Rows past the listed positions continue at the spacing of the last two. For example,
        // with firsts 100, 400 and 700, row index 4 lands at 700 + 2 × 300 = 1300.
        std::pair<int, int> top = tops.empty() ? std::pair<int, int>{0, 0} : tops[std::min(k, tops.size() - 1)];
        if (k >= tops.size() && tops.size() >= 2) {
            const int step = tops.back().first - tops[tops.size() - 2].first;
            const int beyond = static_cast<int>(k - tops.size() + 1) * step;
            top = {top.first + beyond, top.second + beyond};
        }
        QWidget* frame = group == 1 ? initial : properties;
        // The value's top is kept with the label for later placement.
        Param_Label p{row, nullptr, nullptr, top.second};
        p.Name = new plat::Label(frame, row.Caption, g.Caption_Left, top.first, g.Caption_Width, g.Caption_Height);
        if (row.Unit)
            new plat::Label(frame, row.Unit, g.Caption_Left, top.first + g.Unit_Offset, g.Caption_Width,
                            g.Caption_Height);
        p.Value = Make_Value_Label(frame, g.Value_Left, top.second, g.Value_Width, g.Value_Height, value_font);
        params_.push_back(p);
    }
}

plat::Label* Live_View::Param_Value_Label(Param_Value v) const {
    // Linear search that takes the first row with that value; null is returned when the panel has
    // no such row.
    for (const Param_Label& p : params_)
        if (p.Row.Value == v) return p.Value;
    return nullptr;
}

plat::Label* Live_View::Param_Name_Label(Param_Value v) const {
    for (const Param_Label& p : params_)
        if (p.Row.Value == v) return p.Name;
    return nullptr;
}

void Live_View::Name_Param_Labels(plat::Label*& frequency, plat::Label*& amplitude, plat::Label*& q_name,
                                  plat::Label*& quality, plat::Label*& angle, plat::Label*& velocity) const {
    // Any of these may come back null when the view's panel lacks that row.
    frequency = Param_Value_Label(Param_Value::Frequency);
    amplitude = Param_Value_Label(Param_Value::Amplitude);
    q_name = Param_Name_Label(Param_Value::Quality);
    quality = Param_Value_Label(Param_Value::Quality);
    angle = Param_Value_Label(Param_Value::Angle);
    velocity = Param_Value_Label(Param_Value::Velocity);
}

void Live_View::Write_Param_Labels() {
    Label_Pos->Set_Text("");
    Label_Neg->Set_Text("");
    for (const Param_Label& p : params_) {
        // Every value label is rewritten from S, so the panel always matches the model's current
        // parameters.
        p.Value->Set_Text(Param_Value_Text(p.Row, S));
        if (p.Row.Value == Param_Value::Quality)
            p.Name->Set_Text(S.Friction_On != FALSE_FLAG ? " Quality Factor:" : " No friction");
    }
    Edit_Guard = true;
    Skip->Set_Text(num::plain(static_cast<double>(S.Skip_Periods)));
}

void Live_View::Speed_Changed() {
    // The scroll value becomes the model's Speed before the timer interval is recomputed from it.
    S.Speed = static_cast<Integer>(Speed_Scroll->Value());
    Set_Timer_Interval();
    Command_Go->setFocus();
    plat::Do_Events();
}

void Live_View::Activate() {
    Show_Params();
    const std::vector<std::string> codes = Restart_Codes();
    // A view entered from one of the Restart_Codes starts afresh; any other view resumes from its
    // restore point and glides there.
    if (std::find(codes.begin(), codes.end(), S.Form_Code) != codes.end()) {
        Reset();
        Restart_Drawing();
        Command_Go->Set_Caption("Start");
    } else {
        Restore_Point();
        Glide();
        Command_Go->Set_Caption(Go_Caption());
        Skip->Set_Text(S.Skip_Count_Text);
    }
    // Form_Code is set to this view's own code, so the next activation tells which view was active
    // before it.
    S.Form_Code = Own_Code();
    M.Set_Colors();
    Pic_Osc->Set_Back_Color(S.Picture_Back_Color);
    picture_->Draw_Dial();
    Speed_Scroll->Set_Value(S.Speed);
    Set_Timer_Interval();
    Set_Step();
    Command_Go->setFocus();
}

void Live_View::Deactivate() {
    // A view runs and glides only while it is the active window.
    End_Glide();
    // Leaving the active window pauses through Go_Click, so the caption, time label and Step
    // change as a user's pause would change them.
    if (running_) Go_Click();
}

void Live_View::Erase_Click() {
    // Erasing keeps the counters: Show_Counters rewrites them after the drawing restarts, and the
    // view resumes if it was running.
    const bool was_running = running_;
    End_Glide();
    Stop_Animation();
    S.Last_Shown_Angle = static_cast<Single>(S.Angle);
    Restore_Point();
    Restart_Drawing();
    Show_Counters();
    Command_Go->Set_Caption("Go");
    if (was_running) Go_Click();
}

void Live_View::Full_Mode_Action() {
    // Full_Mode 1 erases and goes on, 2 pauses a running view, and any other value lets drawing
    // continue over the full plot.
    switch (S.Full_Mode) {
        case 1: Erase_Click(); break;
        case 2:
            if (running_) Go_Click();
            break;
        default: break;
    }
}

void Live_View::Wire_Graph_Int_Box(plat::Text_Box* box, Int_Box_State& st, int max_len, QWidget* enter_focus,
                                   std::function<void()> on_lost_focus) {
    box->On_Key_Press = [this, box, &st, enter_focus, on_lost_focus](int key) -> int {
        Edit_Guard = true;
        // The caret is saved on every key, so a refused change can put it back where it was.
        st.caret = box->Sel_Start();
        // Backspace (8) passes with the guard up.
        if (key == 8) return key;
        // Enter (13) is swallowed and moves focus. When it moves focus to Go, the lost-focus
        // handler is called here first.
        if (key == 13) {
            if (on_lost_focus && enter_focus == Command_Go) on_lost_focus();
            if (enter_focus) enter_focus->setFocus();
            return 0;
        }
        if (key >= '0' && key <= '9') {
            // A digit typed at the start replaces the number.
            if (st.caret == 0 && box->Sel_Length() == 0) {
                Edit_Guard = true;
                box->Set_Text("");
            }
            return key;
        }
        // Any other key is refused, and the guard is lowered so that a change it might still cause
        // is undone by On_Change.
        Edit_Guard = false;
        plat::Msg_Box(Digit_Warning(), "WARNING !", 43);
        box->setFocus();
        return 0;
    };
    box->On_Change = [this, box, &st, max_len] {
        std::string t = box->Text();
        const size_t i = t.find_first_not_of(' ');
        // Only the text after leading spaces is counted. With max_len 3, "12" is kept as the new
        // stash, while "123" is replaced by the stash with a beep.
        const size_t len = i == std::string::npos ? 0 : t.size() - i;
        if (Edit_Guard) {
            if (static_cast<int>(len) < max_len) {
                st.stash = t;
            } else {
                // Too long: the number and the caret come back, so the next
                // digit is refused too instead of starting a new number.
                plat::Beep();
                Edit_Guard = false;
                box->Set_Text(st.stash);
                box->Set_Sel_Start(st.caret);
            }
        } else if (t != st.stash) {
            box->Set_Text(st.stash);
            box->Set_Sel_Start(st.caret);
        }
        // Re-armed after every change, so only the change right after a refused key is undone.
        Edit_Guard = true;
    };
    box->On_Lost_Focus = on_lost_focus;
}

void Live_View::Wire_Periods_Box(plat::Text_Box* box, plat::Spin_Button* spin, int max,
                                 std::function<void(int)> apply) {
    auto lost = [this, box, max, apply] {
        const double v = num::read_plain(box->Text());
        // A value outside 1 to max is always reported. With Periods_Clamp off, the box keeps focus
        // and nothing is applied; with it on, the value goes to the nearer limit, for example 70
        // with max 50 applies 50.
        const bool clamps = program_.Live_Views().Periods_Clamp;
        const bool outside = v < 1 || v > max;
        if (outside) {
            plat::Msg_Box("Admissible values are from 1 to " + std::to_string(max), "TIME SCALE",
                          model::Msg_Icon::Information);
            if (!clamps) {
                box->setFocus();
                return;
            }
        }
        apply(outside ? (v < 1 ? 1 : max) : static_cast<int>(num::cint(v)));
        // The box shows the number the graphs now hold, however it was typed.
        if (clamps) Set_Periods(periods_shown_);
    };
    Wire_Graph_Int_Box(box, periods_box_, 3, Command_Go, lost);
    // Editing the time scale pauses the view and stashes the current text as the value to fall
    // back on.
    box->On_Got_Focus = [this, box] {
        Edit_Guard = true;
        periods_box_.stash = box->Text();
        Pause();
        Command_Go->Set_Caption("Go");
    };
    auto step = [this, box, max](int delta) {
        Pause();
        Command_Go->Set_Caption("Go");
        // The spin buttons act only within 1 to max, and they leave focus in the box so that its
        // lost-focus check runs later.
        const int v = num::nint(num::read_plain(box->Text()));
        if ((delta < 0 && v > 1) || (delta > 0 && v < max)) {
            Edit_Guard = true;
            box->Set_Text(num::plain(static_cast<double>(v + delta)));
        }
        box->setFocus();
    };
    spin->On_Up = [step] { step(+1); };
    spin->On_Down = [step] { step(-1); };
}

void Live_View::Wire_Skip_Box() {
    if (Is_Graph_View()) {
        // In graph views the skip box takes four characters, and Enter moves focus to the Skip
        // button.
        Wire_Graph_Int_Box(Skip, skip_box_, 4, Command_Skip, [this] { Skip_Lost_Focus(); });
        Skip->On_Got_Focus = [this] {
            Edit_Guard = true;
            skip_box_.stash = Skip->Text();
        };
    } else {
        Wire_Syst_Skip_Box();
    }
    // The spin buttons move the number by one within the admitted range.
    auto spin = [this](int delta) {
        const double v = num::read_plain(Skip->Text());
        // Steps by one only while the value stays within the configured Skip_Min to Skip_Max.
        if ((delta < 0 && v > M.Cfg.Skip_Min) || (delta > 0 && v < M.Cfg.Skip_Max)) {
            Edit_Guard = true;
            Skip->Set_Text(num::plain(static_cast<double>(num::nint(v) + delta)));
        }
        Skip->setFocus();
    };
    Skip_Spin->On_Up = [spin] { spin(+1); };
    Skip_Spin->On_Down = [spin] { spin(-1); };
}

void Live_View::Wire_Syst_Skip_Box() {
    Skip->On_Got_Focus = [this] { skip_stash_ = Skip->Text(); };
    Skip->On_Key_Press = [this](int key) -> int {
        Edit_Guard = true;
        // Backspace and digits pass here without any caret handling or length check.
        if (key == 8 || (key >= '0' && key <= '9')) return key;
        if (key == 13) {
            Command_Skip->setFocus();
            return 0;
        }
        Edit_Guard = false;
        plat::Msg_Box("You ought to input a digit !", "WARNING !", 43);
        Skip->setFocus();
        return 0;
    };
    Skip->On_Change = [this] {
        // With the guard down, the box reverts to the text it held when it took focus.
        if (!Edit_Guard && Skip->Text() != skip_stash_) {
            Edit_Guard = true;
            Skip->Set_Text(skip_stash_);
        }
    };
    Skip->On_Lost_Focus = [this] { Skip_Lost_Focus(); };
}

void Live_View::Skip_Lost_Focus() {
    double v = num::read_plain(Skip->Text());
    const bool outside = v < M.Cfg.Skip_Min || v > M.Cfg.Skip_Max;
    const auto refuse = [this] {
        plat::Msg_Box("Admissible values are from " + std::to_string(M.Cfg.Skip_Min) + " to " +
                          std::to_string(M.Cfg.Skip_Max),
                      "Skip Animation", model::Msg_Icon::Information);
    };
    // Without Skip_Clamps, an outside value is only reported and is not stored; graph views keep
    // focus in the box.
    if (outside && !program_.Live_Views().Skip_Clamps) {
        refuse();
        if (Is_Graph_View()) Skip->setFocus();
        return;
    }
    // An outside value is pulled to the nearer limit. For example, a value below Skip_Min stores
    // Skip_Min.
    if (outside) v = v < M.Cfg.Skip_Min ? M.Cfg.Skip_Min : M.Cfg.Skip_Max;
    S.Skip_Periods = num::cint(v);
    // A count brought to a limit is shown as the graph views show theirs.
    if (outside || Is_Graph_View()) {
        Edit_Guard = true;
        Skip->Set_Text(num::plain(static_cast<double>(S.Skip_Periods)));
        skip_box_.stash = Skip->Text();
    }
    // Both stores take the box's text as it now stands, the clamped value included.
    S.Skip_Count_Text = Skip->Text();
    skip_stash_ = Skip->Text();
    // The box and the stored text take the limit before the message.
    if (outside)
        refuse();
    else if (Is_Graph_View())
        Command_Skip->setFocus();
}

plat::Label* Live_View::Make_Value_Label(QWidget* parent, int left, int top, int width, int height,
                                         const QFont& font) {
    auto* l = new plat::Label(parent, "", left, top, width, height);
    l->setFont(font);
    plat::Set_Back_Color(l, LIGHT_YELLOW);
    l->Set_Alignment(plat::Align::Center);
    // A start at the widest the model takes (an example made from a long
    // run) is shown whole in its box.
    l->Set_Fit_Width(true);
    // Clicking a parameter value acts like the Change button, provided the view has one with a
    // handler.
    l->On_Click = [this] {
        if (Command_Change && Command_Change->On_Click) Command_Change->On_Click();
    };
    return l;
}

void Live_View::Make_Context_Menu() {
    // Created empty and owned by the view; the views add their own items and attach it with
    // Attach_Context_Menu.
    Mnu_Context = new QMenu(this);
}

void Live_View::Add_Help_Menu(QMenuBar* bar, const char* controls_caption, std::function<void()> physics,
                              bool separator_before_physics) {
    QMenu* help = plat::Add_Menu(bar, "&Help");
    // Each help item goes through Go_To with its target, so what the box shows is decided by the
    // targets the view was given.
    plat::Add_Item(help, "&General", [this] { Go_To(targets_.Help_General); });
    plat::Add_Item(help, controls_caption, [this] { Go_To(targets_.Help_Controls); });
    plat::Add_Item(help, "&Screen Configuration", [this] { Go_To(targets_.Help_Screen_Config); });
    plat::Add_Item(help, "How to Choose &Options", [this] { Go_To(targets_.Help_Options); });
    plat::Add_Item(help, "How to Change &Properties", [this] { Go_To(targets_.Help_Properties); });
    if (physics) {
        if (separator_before_physics) plat::Add_Separator(help);
        // Where the program's item stood for F1, it does what F1 does.
        if (program_.Menus().Physics_Help_Is_F1) physics = [this] { Help(); };
        plat::Add_Item(help, "&Help on Physics", std::move(physics));
    }
    plat::Add_Separator(help);
    plat::Add_Item(help, "&About...", [this] { M.Show_About(); });
}

void Live_View::Add_File_Menu(QMenuBar* bar, std::function<void()> exit) {
    QMenu* file = plat::Add_Menu(bar, "&File");
    plat::Add_Item(file, "&Print", [this] { Print_Click(); });
    plat::Add_Item(file, "&Exit", std::move(exit));
}

void Live_View::Print_Click() {
    // When the program asks for it, printing stops the timer and leaves Go showing "Go" before the
    // view is left.
    if (program_.Live_Views().Print_Shows_Go) {
        Stop_Animation();
        Command_Go->Set_Caption("Go");
    }
    Leave(targets_.Print, false);
}

void Live_View::Add_Examples_Command(QMenuBar* bar) {
    // With no Examples target, the command is taken off the menu bar again right after it is
    // added.
    Item_For(targets_.Examples, plat::Add_Bar_Command(bar, "&Examples", [this] { Leave(targets_.Examples, false); }));
}

QMenu* Live_View::Add_View_Menu(QMenuBar* bar, std::initializer_list<View_Item> views, bool sweep) {
    QMenu* view = plat::Add_Menu(bar, "&View");
    // View_Menu_Opened runs each time the menu is about to show, so its items can be updated from
    // the current state.
    QObject::connect(view, &QMenu::aboutToShow, this, [this] { View_Menu_Opened(); });
    // Each item captures the target pointer, so it follows whatever that target holds when the
    // item is chosen.
    for (const View_Item& v : views) plat::Add_Item(view, v.Caption, [this, t = v.Target] { Leave(*t); });
    if (sweep)
        Item_For(targets_.Sweep, plat::Add_Item(view, "&Nonlinear Resonance", [this] { Leave(targets_.Sweep); }));
    return view;
}

void Live_View::Fit_Unit_Label(plat::Label* unit, const QWidget* box) {
    // The unit label grows to the height its text needs, centred on the box and kept inside its
    // parent. For example, with a box at y 100 that is 20 tall, needed 30 and a parent 110 tall,
    // 95 is clamped to 80.
    const int needed = unit->heightForWidth(unit->width());
    if (needed <= unit->height()) return;
    const int room = unit->parentWidget()->height();
    const int top = std::clamp(box->y() + (box->height() - needed) / 2, 0, std::max(0, room - needed));
    unit->setGeometry(unit->x(), top, unit->width(), needed);
}

void Live_View::Attach_Context_Menu(QWidget* w) {
    plat::On_Right_Release(w, Mnu_Context);
}

}  // namespace views
