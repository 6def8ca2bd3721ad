#include "glide.hpp"

#include <algorithm>
#include <cmath>

#include "model_module.hpp"
#include "picture.hpp"

namespace views {

namespace {
// The angles of the frames on the way from `p.From` towards `p.To`: steps of
// the path's size until the target is within a step (compared in single
// precision), at most about MAX_GLIDE_FRAMES of them.
std::vector<double> Frame_Angles(const Glide_Path& p) {
    const double distance = p.To - p.From;
    double e = model::sign_of(distance) * p.Step;
    if (p.Step_Scales && std::fabs(distance) > 3) e *= std::fabs(distance);
    if (std::fabs(distance) > MAX_GLIDE_FRAMES * std::fabs(e)) e = distance / MAX_GLIDE_FRAMES;
    std::vector<double> angles;
    double a = p.From;
    while (std::fabs(static_cast<float>(a - p.To)) > std::fabs(static_cast<float>(e)) &&
           static_cast<int>(angles.size()) <= MAX_GLIDE_FRAMES) {
        a += e;
        angles.push_back(a);
    }
    return angles;
}
}  // namespace

Picture_Glide::Picture_Glide() {
    timer_.On_Tick = [this] { Next_Frame(); };
}

Picture_Glide::~Picture_Glide() { timer_.Set_Enabled(false); }

void Picture_Glide::Start(Pendulum_Picture& picture, std::function<void()> draw, std::function<bool()> shown,
                          Glide_Path path, int interval_ms) {
    // A glide of the same picture under way: the new one goes on from the
    // angle shown.
    if (picture_ == &picture && picture.Held_Angle()) {
        path.From = *picture.Held_Angle();
        timer_.Set_Enabled(false);
        picture_ = nullptr;
    }
    End();
    angles_ = Frame_Angles(path);
    frames_ = static_cast<int>(angles_.size()) + (path.End_Frame ? 1 : 0);
    next_ = 0;
    draw_ = std::move(draw);
    shown_ = std::move(shown);
    picture_ = &picture;
    if (angles_.empty() || !shown_()) {
        End();
        return;
    }
    // The picture stays where it was shown until the first frame moves it.
    picture.Hold_At(path.From);
    draw_();
    Set_Interval(interval_ms);
    timer_.Set_Enabled(true);
}

void Picture_Glide::Set_Interval(int ms) { timer_.Set_Interval(std::max(plat::PROGRESS_INTERVAL_MS, ms)); }

void Picture_Glide::End() {
    if (!picture_) return;
    timer_.Set_Enabled(false);
    Pendulum_Picture* picture = picture_;
    picture_ = nullptr;
    picture->Let_Go();
    draw_();
}

void Picture_Glide::Next_Frame() {
    if (!picture_) return;
    if (next_ >= angles_.size() || !shown_()) {
        End();
        return;
    }
    picture_->Hold_At(angles_[next_++]);
    draw_();
}

}  // namespace views
