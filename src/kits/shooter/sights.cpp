/*
 * Switches the zoom on and off from the zoom input and the current gun's state, changing the field
 * of view, the look sensitivity and the mission's zoom display together. The frame step decides,
 * and zoomOn and zoomOff act only on a real change, so a reload may call zoomOff directly without
 * the mission hearing it twice from here.
 */
#include "kits/shooter/sights.hpp"

#include "engine/engine.hpp"
#include "engine/render/camera.hpp"
#include "kits/shooter/camera_rig.hpp"
#include "kits/shooter/look_target.hpp"
#include "kits/shooter/mission_link.hpp"
#include "kits/shooter/player_input.hpp"
#include "kits/shooter/weapon_behaviour.hpp"
#include "kits/shooter/weapon_inventory.hpp"

namespace salvo {

Sights* Sights::forPlayer(Engine& engine) {
    CameraRig* rig = CameraRig::onMainCamera(engine);
    SceneObject* w = rig ? rig->weaponObj.get() : nullptr;
    return w ? w->getComponent<Sights>() : nullptr;
}

void Sights::frameStep() {
    PlayerInputRecord* input = PlayerInputRecord::current();
    WeaponInventory* inv = getComponent<WeaponInventory>();
    WeaponBehaviour* w = inv ? inv->current() : nullptr;
    reloading = w && w->reloading;
    // Reloading and drawing both suspend the zoom; if the input is still held afterwards, it comes
    // back by itself.
    bool want = input && input->zoomHold && w && w->canZoom && !w->reloading && !w->pulling;
    if (want && !zoomed) zoomOn();
    if (!want && zoomed) zoomOff();
    // Created before the look control, this step runs ahead of its look step in every frame.
    applySensitivity();
}

void Sights::zoomOn() {
    if (zoomed) return;
    zoomed = true;
    WeaponInventory* inv = getComponent<WeaponInventory>();
    WeaponBehaviour* w = inv ? inv->current() : nullptr;
    if (MissionLink* m = MissionLink::current()) m->ZoomToggle(true);
    // Taken once when the zoom begins and used until it ends; without a gun the factor stays 1.
    zoomFactor_ = w ? w->zoomSensitivity : 1.0f;
    applySensitivity();
    if (Camera* cam = Camera::main()) cam->setFieldOfView(w ? w->zoomFov : normalFov);
}

void Sights::zoomOff() {
    if (!zoomed) return;
    zoomed = false;
    if (MissionLink* m = MissionLink::current()) m->ZoomToggle(false);
    zoomFactor_ = 1.0f;
    applySensitivity();
    if (Camera* cam = Camera::main()) cam->setFieldOfView(normalFov);
}

void Sights::applySensitivity() {
    float factor = zoomed ? zoomFactor_ : 1.0f;
    CameraRig* rig = CameraRig::onMainCamera(engine());
    if (!rig) return;
    // The look component sits on the camera or on the pivot that carries it.
    for (SceneObject* o : {&rig->object(), rig->object().parent()}) {
        if (!o) continue;
        for (auto& c : o->components())
            if (auto* look = dynamic_cast<LookSensitivityTarget*>(c.get())) {
                // Starts from the chosen sensitivity each time, not from the last result, so
                // repeating it every frame does not compound: 2.0 at a zoom factor of 0.5 stays at
                // 1.0.
                look->setLookSensitivityAmt(look->lookSensitivity() * factor);
                // Only the first look component gets the factor, the camera's own before the
                // pivot's.
                return;
            }
    }
}

}  // namespace salvo
