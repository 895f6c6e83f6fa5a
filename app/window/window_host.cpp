/*
 * Runs the desktop window: takes SDL events, turns them into presses on the game's own controls,
 * and draws the scene with the interface over it. open() must succeed before any frame, and
 * attach() then routes a person's input through the run. afterFrame() handles events first,
 * against the interface list left by the previous draw, then rebuilds and draws that list, checks
 * whether the awaited screen has settled, and swaps. The Impl destructor undoes whatever part of
 * open() was reached.
 */
#include "window/window_host.hpp"

#include <SDL2/SDL.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "engine/engine.hpp"
#include "engine/ui/widgets.hpp"
#include "game/mission/game_manager.hpp"
#include "kits/touch/touch_button.hpp"
#include "kits/touch/touch_input.hpp"
#include "window/desktop_input.hpp"
#include "window/gl_renderer.hpp"
#include "window/overlay_lines.hpp"
#include "window/png_file.hpp"
#include "window/scene_view.hpp"
#include "window/ui_view.hpp"

namespace salvo::window {

namespace {

using Clock = std::chrono::steady_clock;

// A screen counts as come once it has stayed this many frames (its tweens have landed).
constexpr long kSettleFrames = 24;

// An empty reference counts as not shown, so callers need no null check of their own.
bool shown(const ObjectRef& o) {
    const SceneObject* s = o.get();
    return s && s->activeInHierarchy();
}

// Finds the first selectable of that name which also accepts input; one that is present but
// refuses input counts as absent.
SceneObject* findShown(Engine& e, std::string_view name) {
    for (Selectable* s : e.findAll<Selectable>())
        if (s->object().name() == name && s->acceptsInput()) return &s->object();
    return nullptr;
}

// Clamping comes before packing, since a channel above 255 would spill into its neighbour's bits:
// 1.2 becomes 255, and 0.5 rounds from 127.5 to 128.
ImU32 imColor(const Color& c) {
    auto ch = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return IM_COL32(ch(c.r), ch(c.g), ch(c.b), ch(c.a));
}

// In play: the mission's controls are up, no screen covers them and time runs.
bool playing(Engine& e) {
    GameManager* gm = GameManager::instance.get();
    if (!gm || shown(gm->cutScene) || !shown(gm->gamePlayPanel) || e.time().timeScale <= 0.0f) return false;
    if (shown(gm->levelComplete) || shown(gm->levelFailed)) return false;
    // The intro overlay is recognised by its object's name, so renaming that object would make
    // play seem to start while the intro still covers it.
    for (Graphic* g : e.findAll<Graphic>())
        if (g->object().name() == "IntroOverlay" && g->isShown()) return false;
    return true;
}

}  // namespace

struct WindowHost::Impl {
    WindowOptions o;
    SDL_Window* window = nullptr;
    SDL_GLContext gl = nullptr;
    bool sdlUp = false, imguiUp = false;
    std::unique_ptr<GlRenderer> renderer;
    DesktopInput input;
    // The interface as last drawn. Clicks are looked up here, so they hit what was on the screen
    // when they were made; it is empty until the first draw.
    UiView ui;
    // Stays null when no font file is found; drawUi then takes ImGui's current font.
    ImFont* font = nullptr;
    bool overlay = false;
    bool closeRequested = false;
    // Mirrors the mouse mode last asked of SDL, so that events() calls SDL only on a change.
    bool relative = false;
    Ref<TouchButton> heldTouch;             // the on-screen button the left mouse button holds
    runner::PersonInput* person = nullptr;  // the run, told what the person does
    std::string intent;                     // the bot's, when it plays
    bool dragRefused = false;               // said once: a recording cannot hold a drag
    // Consecutive frames the awaited screen has stayed. Until::Pause first uses it to count frames
    // in play, then starts again from 0 for the pause screen.
    long settled = 0;
    bool escapeSent = false;
    Clock::time_point last = Clock::now();
    double frameMs = 0;

    // The order matters: the ImGui backends and the renderer hold GL objects and go while the
    // context still exists, then the context, the window and the video subsystem. As a member, the
    // renderer would otherwise be destroyed after this body, with its context already gone. The
    // flags and null checks let a half-finished open() be cleaned up too.
    ~Impl() {
        if (imguiUp) {
            ImGui_ImplOpenGL3_Shutdown();
            ImGui_ImplSDL2_Shutdown();
            ImGui::DestroyContext();
        }
        renderer.reset();
        if (gl) SDL_GL_DeleteContext(gl);
        if (window) SDL_DestroyWindow(window);
        if (sdlUp) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // At least 1 by 1: viewUi divides by a scale taken from the height, and a height of 0 would
    // make that a division by zero.
    void drawableSize(int& w, int& h) const {
        SDL_GL_GetDrawableSize(window, &w, &h);
        w = std::max(w, 1);
        h = std::max(h, 1);
    }

    // Climbs from the item hit to its ancestors, so a click on a button's label reaches the
    // button. The first control found ends the search, even if it refuses the press, and the climb
    // goes no higher than the nearest canvas.
    void pointerDown(Engine& e, Vec2 p) {
        const UiItem* item = itemAt(ui, p);
        if (!item) return;
        for (SceneObject* s = item->object.get(); s; s = s->parent()) {
            if (auto* b = s->getComponent<Button>()) {
                press(*b);
                return;
            }
            // Has to precede the slider and scrollbar branches, which would otherwise move the
            // value without the recording knowing. The click is used up either way; only the
            // message is limited to once.
            if ((s->getComponent<Slider>() || s->getComponent<Scrollbar>()) && person &&
                person->recording()) {
                if (!dragRefused)
                    std::fprintf(stderr,
                                 "salvo window: sliders and scrollbars are left alone while recording (a "
                                 "recording holds only buttons and controls)\n");
                dragRefused = true;
                return;
            }
            if (auto* sl = s->getComponent<Slider>()) {
                // The click's share of the item's width picks the value: on an item from x 100 to
                // 300, a click at 150 gives 0.25, which on a slider from 2 to 10 sets 4. The
                // minimum width of 1 avoids a division by zero.
                float t = std::clamp((p.x - item->rect.x0) / std::max(1.0f, item->rect.width()), 0.0f, 1.0f);
                sl->drag(sl->minValue + t * (sl->maxValue - sl->minValue));
                return;
            }
            if (auto* sb = s->getComponent<Scrollbar>()) {
                if (sb->acceptsInput())
                    sb->setValue((p.x - item->rect.x0) / std::max(1.0f, item->rect.width()));
                return;
            }
            if (auto* t = s->getComponent<TouchButton>()) {
                // Remembered only if the press was taken; fire(e, false) lets it go when the mouse
                // button comes up.
                if (touch(*t, true)) heldTouch = t;
                return;
            }
            if (s->getComponent<Canvas>()) return;
        }
        (void)e;
    }

    // Presses the HUD button under a pixel; false when there is none.
    bool hudButtonAt(Vec2 p) {
        const UiItem* item = itemAt(ui, p);
        // Unlike pointerDown, this stops on reaching a canvas without looking for a button on that
        // object itself.
        for (SceneObject* s = item ? item->object.get() : nullptr; s && !s->getComponent<Canvas>();
             s = s->parent())
            if (auto* b = s->getComponent<Button>()) {
                // The press result is ignored: a button that refuses still uses up the click, so
                // the weapon does not fire through it.
                press(*b);
                return true;
            }
        return false;
    }

    // Every press and touch made here goes through these two, so an attached run is told of it;
    // without one they act on the control directly.
    bool press(Button& b) { return person ? person->press(b) : b.press(); }
    bool touch(TouchButton& t, bool held) {
        if (person) return person->touch(t, held);
        return held ? t.press() : t.release();
    }

    // Releasing lets go of whichever button heldTouch names, be it the fire button or one pressed
    // through pointerDown. Pressing tries the buttons named FireButton until one takes the touch,
    // and holds that one.
    void fire(Engine& e, bool down) {
        if (!down) {
            if (TouchButton* t = heldTouch.get()) touch(*t, false);
            heldTouch = nullptr;
            return;
        }
        for (TouchButton* b : e.findAll<TouchButton>())
            if (b->object().name() == "FireButton" && touch(*b, true)) {
                heldTouch = b;
                return;
            }
    }

    // Esc: the pause button in play, resume on the pause screen.
    void escape(Engine& e) {
        // Resume is tried first and each branch returns, so one Escape never both resumes and
        // pauses again. The parent's name is checked so that a ResumeButton on some other screen
        // is left alone.
        for (Button* x : e.findAll<Button>())
            if (x->object().name() == "ResumeButton" && x->object().parent() &&
                x->object().parent()->name() == "PauseScreen" && x->acceptsInput()) {
                press(*x);
                return;
            }
        for (Button* x : e.findAll<Button>())
            if (x->object().name() == "PauseButton" && x->acceptsInput()) {
                press(*x);
                return;
            }
    }

    // The mission's pause button, whenever it takes a press (a mission runs and no screen covers
    // it, the intro's fading overlay included); nothing on a screen or while paused.
    void pauseOnClose(Engine& e) {
        // An active resume button means the game is already paused, so nothing is pressed.
        if (findShown(e, "ResumeButton")) return;
        for (Button* x : e.findAll<Button>())
            if (x->object().name() == "PauseButton" && x->acceptsInput()) {
                press(*x);
                return;
            }
    }

    void events(Engine& e) {
        // Until the run hands the game over, the person's input would pass it by (and its recording).
        bool person = o.personPlays && this->person != nullptr;
        // Taken once for the whole batch: a click that pauses the game does not change how the
        // later events of this frame are treated.
        bool play = playing(e);
        SDL_Event ev;
        while (SDL_PollEvent(&ev)) {
            if (imguiUp) ImGui_ImplSDL2_ProcessEvent(&ev);
            switch (ev.type) {
                case SDL_QUIT:
                    closeRequested = true;
                    break;
                case SDL_WINDOWEVENT:
                    if (ev.window.event == SDL_WINDOWEVENT_CLOSE) closeRequested = true;
                    break;
                case SDL_KEYDOWN:
                    // Held keys repeat; without this the overlay would flicker and Escape would
                    // keep switching between pause and resume.
                    if (ev.key.repeat) break;
                    if (ev.key.keysym.scancode == SDL_SCANCODE_F1) overlay = !overlay;
                    if (person && ev.key.keysym.scancode == SDL_SCANCODE_ESCAPE) escape(e);
                    break;
                case SDL_MOUSEBUTTONDOWN:
                    if (person && ev.button.button == SDL_BUTTON_LEFT) {
                        Vec2 at{static_cast<float>(ev.button.x), static_cast<float>(ev.button.y)};
                        // In play a click fires, unless it lands on one of the HUD's buttons.
                        if (play && !hudButtonAt(at))
                            fire(e, true);
                        else if (!play)
                            pointerDown(e, at);
                    }
                    break;
                case SDL_MOUSEBUTTONUP:
                    // Checks neither person nor play, so a button held when play ends is still
                    // released.
                    if (ev.button.button == SDL_BUTTON_LEFT) fire(e, false);
                    break;
                default:
                    break;
            }
            if (person) input.handle(ev, play);
        }
        // Runs once as play ends, because relative is cleared just below. Keys still down at that
        // moment would otherwise stay held into the next screen.
        if (person && !play && relative) input.releaseAll();
        // The pointer is captured only while a person is in play in a visible window; opening the
        // overlay with F1 gives it back.
        bool wantRelative = person && play && !o.hidden && !overlay;
        if (wantRelative != relative) {
            SDL_SetRelativeMouseMode(wantRelative ? SDL_TRUE : SDL_FALSE);
            relative = wantRelative;
        }
    }

    void drawUi() {
        // The background list lies beneath ImGui's windows, so the overlay stays on top of the
        // game's interface.
        ImDrawList* dl = ImGui::GetBackgroundDrawList();
        ImFont* f = font ? font : ImGui::GetFont();
        for (const UiItem& it : ui.items) {
            // Scroll views that do not overlap leave an inverted clip, which means the item is
            // seen nowhere.
            if (it.clip.x0 >= it.clip.x1 || it.clip.y0 >= it.clip.y1) continue;
            dl->PushClipRect({it.clip.x0, it.clip.y0}, {it.clip.x1, it.clip.y1}, true);
            drawItem(dl, f, it);
            dl->PopClipRect();
        }
    }

    void drawItem(ImDrawList* dl, ImFont* f, const UiItem& it) {
        {
            ImVec2 a{it.rect.x0, it.rect.y0}, b{it.rect.x1, it.rect.y1};
            switch (it.kind) {
                case UiItem::Kind::Image: {
                    // A partly filled image shows its full rectangle at a quarter of the alpha,
                    // then the filled part from the left: 200 pixels at 0.3 fill 60. Only b.x
                    // shrinks, so the name below is still centred on the whole rectangle.
                    if (it.fill < 1.0f) {
                        dl->AddRectFilled(a, b, imColor(it.color.withAlpha(it.color.a * 0.25f)));
                        b.x = a.x + (b.x - a.x) * it.fill;
                    }
                    dl->AddRectFilled(a, b, imColor(it.color));
                    if (!it.text.empty() && it.rect.height() >= 18 && it.rect.width() >= 30 &&
                        it.color.a > 0.05f) {
                        // A height of 80 gives 17.6, while 40 would give 8.8 and is raised to 11.
                        // In a rectangle 120 wide a name may take 108 pixels; one measuring 216 is
                        // drawn at half size.
                        float size = std::clamp(it.rect.height() * 0.22f, 11.0f, 22.0f);
                        ImVec2 ts = f->CalcTextSizeA(size, 1e9f, 0, it.text.c_str());
                        // A long name shrinks to fit its rectangle.
                        if (ts.x > it.rect.width() * 0.9f) {
                            float k = it.rect.width() * 0.9f / ts.x;
                            size *= k;
                            ts = {ts.x * k, ts.y * k};
                        }
                        // The weighted brightness chooses black ink on light fills and white on
                        // dark ones, with the fill's own alpha so that both fade together.
                        float lum = it.color.r * 0.3f + it.color.g * 0.59f + it.color.b * 0.11f;
                        Color ink = lum > 0.5f ? Color(0, 0, 0, it.color.a) : Color(1, 1, 1, it.color.a);
                        dl->AddText(
                            f, size,
                            {a.x + (it.rect.width() - ts.x) * 0.5f, a.y + (it.rect.height() - ts.y) * 0.5f},
                            imColor(ink), it.text.c_str());
                    }
                    break;
                }
                case UiItem::Kind::Text: {
                    if (it.text.empty()) break;
                    float size = std::max(8.0f, it.fontPixels);
                    ImVec2 ts = f->CalcTextSizeA(size, 1e9f, 0, it.text.c_str());
                    // Words wider than their rectangle wrap inside it from its left edge.
                    float wrap = ts.x > it.rect.width() ? it.rect.width() : 0.0f;
                    // Measured again because wrapping adds lines, and the new height is what
                    // centres the block vertically. A wrap of 0 tells ImGui not to wrap.
                    if (wrap > 0) ts = f->CalcTextSizeA(size, 1e9f, wrap, it.text.c_str());
                    ImVec2 at{a.x + (it.rect.width() - ts.x) * 0.5f, a.y + (it.rect.height() - ts.y) * 0.5f};
                    if (wrap > 0) at.x = a.x;
                    // The shadow goes first, two pixels down and right, so the words lie over it.
                    dl->AddText(f, size, {at.x + 2, at.y + 2}, imColor(Color(0, 0, 0, it.color.a * 0.6f)),
                                it.text.c_str(), nullptr, wrap);
                    dl->AddText(f, size, at, imColor(it.color), it.text.c_str(), nullptr, wrap);
                    break;
                }
                case UiItem::Kind::Slider: {
                    // The track is at least 6 pixels thick however low the slider. At a height of
                    // 40, half is 6 and the knob is 18 wide, centred on the value, so it sticks
                    // out by 9 at either end.
                    float cy = (a.y + b.y) * 0.5f, half = std::max(3.0f, it.rect.height() * 0.15f);
                    dl->AddRectFilled({a.x, cy - half}, {b.x, cy + half},
                                      imColor(Color(0.2f, 0.2f, 0.25f, 0.8f)));
                    float x = a.x + (b.x - a.x) * it.fill;
                    dl->AddRectFilled({a.x, cy - half}, {x, cy + half},
                                      imColor(Color(0.3f, 0.7f, 1.0f, 1.0f)));
                    dl->AddRectFilled({x - half * 1.5f, a.y}, {x + half * 1.5f, b.y}, imColor(it.color));
                    break;
                }
                case UiItem::Kind::Radar: {
                    ImVec2 c{(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f};
                    float r = std::min(b.x - a.x, b.y - a.y) * 0.5f;
                    // Undoes the 0.55 that viewUi put into the panel's alpha: 0.275 here means a
                    // group alpha of 0.5, which the rings, the player and the marks then share.
                    float alpha = it.color.a / 0.55f;
                    dl->AddCircleFilled(c, r, imColor(it.color), 48);
                    dl->AddCircle(c, r, imColor(Color(0.4f, 0.9f, 0.5f, 0.8f * alpha)), 48, 2.0f);
                    dl->AddCircle(c, r * 0.5f, imColor(Color(0.4f, 0.9f, 0.5f, 0.3f * alpha)), 48, 1.0f);
                    // The player in the middle, heading up.
                    float s = std::max(3.0f, r * 0.07f);
                    dl->AddTriangleFilled({c.x, c.y - s * 1.4f}, {c.x - s, c.y + s}, {c.x + s, c.y + s},
                                          imColor(Color(0.9f, 0.95f, 1.0f, alpha)));
                    // Marks are in units of the radius with y up, hence the minus: (0, 0.5) lies
                    // straight above the middle, on the inner ring.
                    for (Vec2 m : it.marks)
                        dl->AddCircleFilled({c.x + m.x * r, c.y - m.y * r}, std::max(2.5f, r * 0.045f),
                                            imColor(Color(1.0f, 0.2f, 0.15f, alpha)), 12);
                    break;
                }
                case UiItem::Kind::Scrollbar: {
                    dl->AddRectFilled(a, b, imColor(Color(0.2f, 0.2f, 0.25f, 0.8f)));
                    // The handle travels only the width it does not cover. On a bar 200 wide with
                    // handle 0.25 it is 50 wide, and a value of 1 puts it at 150, flush with the
                    // right end.
                    float w = (b.x - a.x) * it.handle, x = a.x + (b.x - a.x - w) * it.fill;
                    dl->AddRectFilled({x, a.y}, {x + w, b.y}, imColor(it.color));
                    break;
                }
            }
        }
    }

    void drawOverlay(Engine& e) {
        if (!overlay) return;
        ImGui::SetNextWindowPos({10, 10}, ImGuiCond_Always);
        ImGui::SetNextWindowBgAlpha(0.7f);
        // Takes no input, so the overlay cannot swallow clicks meant for the game.
        ImGui::Begin(
            "Salvo", nullptr,
            ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoInputs);
        for (const std::string& line : overlayLines(e, {frameMs, o.personPlays, intent}))
            ImGui::TextUnformatted(line.c_str());
        ImGui::End();
    }

    // The scene is drawn before the interface so that the latter covers it. ImGui needs both
    // backends' new frames before its own, and Render() before its draw data is read. The ui
    // stored here also serves the next frame's clicks.
    void draw(Engine& e, int w, int h) {
        renderer->drawScene(viewScene(e), w, h);
        ui = viewUi(e, w, h);
        ImGui_ImplOpenGL3_NewFrame();
        ImGui_ImplSDL2_NewFrame();
        ImGui::NewFrame();
        drawUi();
        drawOverlay(e);
        ImGui::Render();
        ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    }

    // Has the awaited screen come and stayed?
    bool arrived(Engine& e, long frame) {
        // Here the frame count is the goal itself and needs no settling; with frames at 0 it never
        // arrives, and the window runs until it is closed.
        if (o.until == Until::Frames) return o.frames > 0 && frame >= o.frames;
        GameManager* gm = GameManager::instance.get();
        bool there = false;
        switch (o.until) {
            case Until::Menu:
                // The main screen as it lands: its buttons take touches and the logo has come in.
                there = e.activeSceneName() == "MainMenu" && findShown(e, "PlayButton") != nullptr &&
                        e.time().timeSinceLevelLoad() > 1.0;
                break;
            case Until::Play:
                there = playing(e);
                break;
            case Until::Complete:
                there = gm && shown(gm->levelComplete);
                break;
            case Until::Failed:
                there = gm && shown(gm->levelFailed);
                break;
            case Until::Pause:
                there = escapeSent && findShown(e, "ResumeButton") != nullptr;
                // The wait for play to settle comes before the key is sent, and escapeSent keeps
                // it to a single key. The zeroed event has repeat 0, which events() needs in order
                // to heed it on the next frame.
                if (!escapeSent && playing(e) && ++settled >= kSettleFrames) {
                    // As a person would: an Escape key through the window's event queue.
                    SDL_Event ev{};
                    ev.type = SDL_KEYDOWN;
                    ev.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
                    ev.key.keysym.sym = SDLK_ESCAPE;
                    ev.key.windowID = SDL_GetWindowID(window);
                    SDL_PushEvent(&ev);
                    ev.type = SDL_KEYUP;
                    SDL_PushEvent(&ev);
                    escapeSent = true;
                    settled = 0;
                    return false;
                }
                // Leaves before the line at the end, which would reset the count of frames in play
                // to 0 each time.
                if (!escapeSent) return false;
                break;
            case Until::Frames:
                break;
        }
        // One frame without the screen starts the count over, so a screen that only flashes by
        // does not count.
        settled = there ? settled + 1 : 0;
        return settled >= kSettleFrames;
    }
};

WindowHost::WindowHost(WindowOptions options) : impl_(std::make_unique<Impl>()) {
    // The overlay starts as the options ask; from then on F1 toggles Impl's own copy.
    impl_->o = std::move(options);
    impl_->overlay = impl_->o.overlay;
}

// Defaulted here, where Impl is a complete type, as deleting it requires.
WindowHost::~WindowHost() = default;

// Each failure sets error_ and returns at once, leaving what was already made to the Impl
// destructor.
bool WindowHost::open() {
    Impl& m = *impl_;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error_ = std::string("no display for a window: ") + SDL_GetError();
        return false;
    }
    m.sdlUp = true;
    // SDL reads these attributes when it creates the window and context, so they have to be set
    // before both. Version 3.3 core matches the "#version 330" given to ImGui below.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (m.o.hidden) flags |= SDL_WINDOW_HIDDEN;
    m.window = SDL_CreateWindow("Salvo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                std::max(1, m.o.width), std::max(1, m.o.height), flags);
    if (!m.window) {
        error_ = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    m.gl = SDL_GL_CreateContext(m.window);
    if (!m.gl) {
        error_ = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        return false;
    }
    SDL_GL_MakeCurrent(m.window, m.gl);
    // The game keeps its own pace; the window shows every frame without waiting for the display.
    SDL_GL_SetSwapInterval(0);
    m.renderer = std::make_unique<GlRenderer>();
    if (!m.renderer->init(&error_)) return false;

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // nothing written beside the game
    io.LogFilename = nullptr;
    for (const char* path : {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                             "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}) {
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) continue;
        // The default font is added first because ImGui uses the first one in its atlas unless
        // told otherwise: the overlay keeps it, and the game's interface gets the large one. If
        // neither path exists, font stays null.
        io.Fonts->AddFontDefault();
        m.font = io.Fonts->AddFontFromFileTTF(path, 48.0f);
        break;
    }
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForOpenGL(m.window, m.gl);
    ImGui_ImplOpenGL3_Init("#version 330");
    // Set only once both backends are up, since events() and the destructor call into them on the
    // strength of this flag.
    m.imguiUp = true;
    return true;
}

// Does nothing unless a person plays, and presses then go straight to the controls. The source
// keeps plain pointers to Impl and to person, so both must outlive its last call. It feeds the
// desktop input first, then tells the run what was fed.
void WindowHost::attach(Engine& e, runner::PersonInput& person) {
    if (!impl_->o.personPlays) return;
    Impl* m = impl_.get();
    m->person = &person;
    TouchInput::of(e).setSource([m](TouchInput& in) {
        m->input.feed(in);
        m->person->touchFed(in);
    });
}

void WindowHost::botIntent(const std::string& intent) {
    impl_->intent = intent;
}

const std::string& WindowHost::shownIntent() const {
    return impl_->intent;
}

// Returns true while the window should go on, and false without a window, on a close request, on a
// timeout or once the awaited screen has settled.
bool WindowHost::afterFrame(Engine& e) {
    Impl& m = *impl_;
    if (!m.window) return false;
    ++frames_;
    auto now = Clock::now();
    // Measures from one call to the next, so it includes the game's own work; the first value
    // counts from the making of the host.
    m.frameMs = std::chrono::duration<double, std::milli>(now - m.last).count();
    m.last = now;
    if (m.o.onFrame) m.o.onFrame(e, frames_);
    m.events(e);
    if (m.closeRequested) {
        // Leaving the game mid-mission leaves it as a pause would.
        if (m.o.personPlays) m.pauseOnClose(e);
        return false;
    }

    int w, h;
    m.drawableSize(w, h);
    m.draw(e, w, h);

    bool done = m.arrived(e, frames_);
    // With an awaited screen, frames is a limit rather than the goal. Arrival is judged first, so
    // a screen that settles on the very last frame still counts. A timeout leaves without a
    // screenshot.
    if (!done && m.o.until != Until::Frames && m.o.frames > 0 && frames_ >= m.o.frames) {
        error_ = "the screen awaited did not come within " + std::to_string(m.o.frames) + " frames";
        return false;
    }
    // Read after the draw and before the swap, after which a back buffer's contents are undefined.
    // A failed write sets error_ but does not change the return value.
    if (done && !m.o.screenshot.empty()) {
        Picture p{w, h, m.renderer->readPixels()};
        std::string err;
        if (!writePng(m.o.screenshot, p, &err)) error_ = err;
    }
    m.renderer->present(w, h);
    SDL_GL_SwapWindow(m.window);
    return !done;
}

// Draws the current state outside the frame cycle: it handles no events, does not count a frame
// and does not swap. It does replace ui, which later clicks are looked up in.
void WindowHost::drawFrame(Engine& e) {
    Impl& m = *impl_;
    if (!m.window) return;
    int w, h;
    m.drawableSize(w, h);
    m.draw(e, w, h);
    m.renderer->finish();
}

// An unknown name returns false and leaves out untouched. Until::Frames has no name here.
bool parseUntil(const std::string& name, Until& out) {
    if (name == "menu")
        out = Until::Menu;
    else if (name == "play")
        out = Until::Play;
    else if (name == "complete")
        out = Until::Complete;
    else if (name == "failed")
        out = Until::Failed;
    else if (name == "pause")
        out = Until::Pause;
    else
        return false;
    return true;
}

}  // namespace salvo::window
