/*
 * Runs the debug panel: it turns registered groups into views in a scrolled list and handles the
 * back button, the scale slider and the horizontal scrolling toggle. Layout rebuilds wait for the
 * end of the frame.
 */
#include "framework/options/options_ctrl.h"

#include "engine/core/text.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/options/option.h"
#include "framework/utils/deferred_calls.h"

namespace CorvelFramework {

using namespace engine;

void OptionsCtrl::OnCreate() {
    _horScroll->SetOn(false);
    _horScroll->changed.Add(&*_scrollRect, &ui::ScrollView::SetHorizontal);
    _btn_back->clicked.Add(this, [this] { GetNode().SetActive(false); });
    _scallerSlider->changed.Add(this, &OptionsCtrl::OnScaleChanged);
}

void OptionsCtrl::OnEnable() {
    // Catches up on groups registered while the panel was hidden, for which RegGroupOption asks no
    // rebuild.
    RebuildAtFrameEnd();
}

void OptionsCtrl::RegGroupOption(const OptionGroup& group) {
    Option& view = *Instantiate(*_optionPref, &*_contentRect);
    view.Build(group);
    // A new title gets a null handle from the map, so nothing is replaced. Otherwise the new view
    // takes over the old one's place among its siblings.
    if (const Handle<Node> old = std::exchange(_registeredOptions[group.IdTitle], &view.GetNode())) {
        view.GetNode().SetSiblingIndex(old->SiblingIndex());
        old->SetActive(false);  // it would be drawn once more before it goes
        old->Destroy();
    }
    if (GetNode().IsActiveInHierarchy()) RebuildAtFrameEnd();
}

void OptionsCtrl::OnScaleChanged(float value) {
    // Slider values of 0, 0.5 and 1 give scales of 1, 2 and 3.
    _scale = 2 * value + 1;
    _scallerTField->SetText(Format("x{0:F1}", _scale));
    _contentRect->SetLocalScale(Vec3(_scale));
}

void OptionsCtrl::RebuildAtFrameEnd() {
    StartRoutine(
        CorvelUtils::Utilities::FramedMethod({_contentRect->GetComponent<ui::Layout>(), &ui::Layout::Rebuild}));
}

}  // namespace CorvelFramework
