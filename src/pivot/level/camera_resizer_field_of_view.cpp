/*
 * Sets a fixed field of view, on creation, on the camera that must sit on the same object.
 */
#include "pivot/level/camera_resizer_field_of_view.h"

#include "engine/render/camera.h"

namespace Tarvenhold::Pivot {

void CameraResizerFieldOfView::OnCreate() {
    _heightView = 1920;
    engine::Handle(GetComponent<engine::Camera>())->SetFieldOfView(58.71551F);
}

}  // namespace Tarvenhold::Pivot
