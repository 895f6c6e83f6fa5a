/*
 * Records a run's input frame by frame and plays it back into the engine. Both sides count frames
 * from 1 in beforeStep and remember the last known state, because a tape frame holds only what
 * changed. The recorder gathers a frame through touchFed, pressed and touched and writes it in
 * afterStep; what arrives later is dropped by the next beforeStep. The player restores time,
 * pointer and touch state before the step and presses the widgets after it.
 */
#include "runner/input_seam.hpp"

#include "engine/engine.hpp"
#include "engine/system/pointer.hpp"
#include "engine/ui/widgets.hpp"
#include "game/mission/game_manager.hpp"
#include "kits/touch/touch_button.hpp"
#include "kits/touch/touch_input.hpp"

namespace salvo::runner {

namespace {

// Compares addresses, so a button of the same name elsewhere in the scene does not count. A screen
// that is gone gives false.
bool isChild(const SceneObject& o, const ObjectRef& screen, std::string_view name) {
    SceneObject* s = screen.get();
    return s && o.name() == name && s->findChild(name) == &o;
}

// The ordinal counts only widgets with the same path, in findAll order: ordinal 1 passes over the
// first match and returns the second. pressOf must count the same way.
template <class W>
W* findWidget(Engine& e, const WidgetPress& p) {
    int seen = 0;
    for (W* w : e.findAll<W>())
        if (objectPath(w->object()) == p.path && seen++ == p.ordinal) return w;
    return nullptr;
}

}  // namespace

ResultPress resultPressOf(const Button& button) {
    GameManager* gm = GameManager::instance.get();
    if (!gm) return ResultPress::None;
    const SceneObject& o = button.object();
    // The menu button on a result screen (taken to shop) ends the attempt as Next or Restart do.
    if (isChild(o, gm->levelComplete, "NextButton") || isChild(o, gm->levelComplete, "MenuButton"))
        return ResultPress::Next;
    if (isChild(o, gm->levelFailed, "RestartButton") || isChild(o, gm->levelFailed, "MenuButton"))
        return ResultPress::Restart;
    if (isChild(o, gm->levelFailed, "SkipButton")) return ResultPress::Skip;
    return ResultPress::None;
}

std::string objectPath(const SceneObject& object) {
    std::string path = object.name();
    for (const SceneObject* p = object.parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

bool InputRecorder::open(const std::string& path, const TapeHeader& header) {
    out_.open(path, std::ios::binary | std::ios::trunc);
    out_ << headerLine(header);
    return static_cast<bool>(out_);
}

void InputRecorder::beforeStep() {
    ++frame_;
    current_ = TapeFrame{};
    current_.frame = frame_;
    // frameTime_ starts at -1, so the first frame records its time; a steady rate then costs
    // nothing more on the tape.
    if (engine_.frameTime() != frameTime_) current_.frameTime = frameTime_ = engine_.frameTime();
    // The pointer exists only once something uses it; looking must not create it.
    if (const Pointer* p = engine_.findSubsystem<Pointer>()) {
        PointerState s;
        s.position = p->pendingPosition();
        for (int b = 0; b < 3; ++b) s.buttons[b] = p->pendingButton(b);
        s.scroll = p->pendingScroll();
        // A change in any part writes the whole pointer state, and the first sighting is written
        // whatever it holds.
        if (!pointer_ || !(*pointer_ == s)) current_.pointer = pointer_ = s;
    }
}

void InputRecorder::touchFed(const TouchInput& in) {
    for (const auto& [name, held] : in.fedButtons()) {
        auto it = buttons_.find(name);
        if (it != buttons_.end() && it->second == held) continue;
        buttons_[name] = held;
        current_.buttons[name] = held;
    }
    for (const auto& [name, value] : in.fedAxes()) {
        auto it = axes_.find(name);
        if (it != axes_.end() && it->second == value) continue;
        axes_[name] = value;
        current_.axes[name] = value;
    }
}

// Same-named siblings share a path, so the ordinal tells them apart: the third of three gets 2.
// Buttons and touch buttons are counted separately, as findWidget searches one type.
WidgetPress InputRecorder::pressOf(const SceneObject& object, WidgetPress::Kind kind, bool touch) const {
    WidgetPress p{kind, objectPath(object), 0};
    auto count = [&](auto widgets) {
        for (auto* w : widgets) {
            if (&w->object() == &object) break;
            if (objectPath(w->object()) == p.path) ++p.ordinal;
        }
    };
    if (touch)
        count(engine_.findAll<TouchButton>());
    else
        count(engine_.findAll<Button>());
    return p;
}

void InputRecorder::pressed(const Button& button) {
    current_.presses.push_back(pressOf(button.object(), WidgetPress::Kind::Button, false));
}

void InputRecorder::touched(const TouchButton& button, bool held) {
    current_.presses.push_back(pressOf(
        button.object(), held ? WidgetPress::Kind::TouchPress : WidgetPress::Kind::TouchRelease, true));
}

// A frame without changes leaves no line, so frame numbers on the tape may have gaps.
void InputRecorder::afterStep() {
    if (!current_.empty()) out_ << frameLine(current_);
}

bool InputRecorder::close() {
    out_ << endLine(frame_);
    out_.close();
    // Closing flushes the buffer, so a late write error shows only here.
    return !out_.fail();
}

// The source captures this player, which must outlive its use. It feeds every remembered value
// each time, not just the frame's changes.
void InputPlayer::attach() {
    TouchInput::of(engine_).setSource([this](TouchInput& in) {
        for (const auto& [name, held] : buttons_) in.setButton(name, held);
        for (const auto& [name, value] : axes_) in.setAxis(name, value);
    });
}

void InputPlayer::beforeStep() {
    ++frame_;
    current_ = nullptr;
    // With lines for frames 1 and 4, frames 2 and 3 get no current_ and next_ waits at 4. The
    // pointer leads into tape_.frames, which must not change during playback.
    if (next_ < tape_.frames.size() && tape_.frames[next_].frame == frame_) current_ = &tape_.frames[next_++];
    if (!current_) {
        if (pointer_) {
            Pointer& p = engine_.subsystem<Pointer>();
            p.scroll(pointer_->scroll);
        }
        return;
    }
    const TapeFrame& f = *current_;
    if (f.frameTime) engine_.setFrameTime(*f.frameTime);
    for (const auto& [name, held] : f.buttons) buttons_[name] = held;
    for (const auto& [name, value] : f.axes) axes_[name] = value;
    if (f.pointer) pointer_ = f.pointer;
    // The pointer subsystem is asked for only once the tape has held a pointer state.
    if (pointer_) {
        Pointer& p = engine_.subsystem<Pointer>();
        p.moveTo(pointer_->position);
        for (int b = 0; b < 3; ++b) p.setButton(b, pointer_->buttons[b]);
        p.scroll(pointer_->scroll);
    }
}

ResultPress InputPlayer::afterStep() {
    ResultPress result = ResultPress::None;
    if (!current_) return result;
    for (const WidgetPress& w : current_->presses) {
        bool done = false;
        if (w.kind == WidgetPress::Kind::Button) {
            if (Button* b = findWidget<Button>(engine_, w)) {
                // Taken before the press, so nothing the press does to the screens can alter the
                // answer.
                ResultPress meant = resultPressOf(*b);
                done = b->press();
                // When several presses in a frame have a meaning, the last one wins.
                if (done && meant != ResultPress::None) result = meant;
            }
        } else if (TouchButton* t = findWidget<TouchButton>(engine_, w)) {
            done = w.kind == WidgetPress::Kind::TouchPress ? t->press() : t->release();
        }
        // Only the first miss is kept, as later ones may merely follow from it; the remaining
        // presses are still tried.
        if (!done && problem_.empty())
            problem_ = "frame " + std::to_string(frame_) + ": the recorded press on '" + w.path +
                       "' found no widget that takes it";
    }
    return result;
}

}  // namespace salvo::runner
