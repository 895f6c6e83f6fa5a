/*
 * Fetches the rig from the main camera, or null when camera or rig is absent.
 */
#include "kits/shooter/camera_rig.hpp"

#include "engine/engine.hpp"

namespace salvo {

CameraRig* CameraRig::onMainCamera(Engine& engine) {
    SceneObject* cam = engine.findWithTag("MainCamera");
    return cam ? cam->getComponent<CameraRig>() : nullptr;
}

}  // namespace salvo
