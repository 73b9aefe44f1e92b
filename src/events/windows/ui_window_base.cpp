/*
 * Runs the life of one window: the manager calls Init once, then Show, Hide, the three ticks and
 * RefreshData. Visibility is the only state behind Show and Hide, and it is read from the canvas
 * or the node rather than stored. Each call is passed on to the window's parts through the
 * executer that Init has filled.
 */
#include "events/windows/ui_window_base.h"

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/core/type_name.h"
#include "engine/ui/canvas.h"
#include "events/windows/ui_manager.h"
#include "toolkit/utils/objects_utils.h"

using namespace engine;

namespace Oxa::inline UI {
namespace {

struct CollectionBuffers {
    std::vector<IWindowComponent*> allComponentsBuffer;
};

}  // namespace

bool UIWindowBase::IsActive() const {
    return SwitchesCanvas() ? selfCanvas->IsEnabled() : GetNode().IsActive();
}

void UIWindowBase::SetIsActive(bool on) {
    SwitchesCanvas() ? selfCanvas->SetEnabled(on) : GetNode().SetActive(on);
}

// The order matters. The manager is stored first because the parts register for data in the last
// step, and AddDataReceiver then reports each type to it. The parts must be collected before
// either callback can reach them.
void UIWindowBase::Init(IUIManager& uIManager) {
    myUIManager = &uIManager;
    selfCanvas = GetComponent<ui::Canvas>();
    if (selfCanvas) selfCanvas->SetOwnSorting(true);
    RefreshListeners();
    componentsExecuter.Execute(&IWindowCreatedHandler::OnCreated);
    componentsExecuter.Execute(&IWindowDataListener::OnRegisterDataCallbacks, *this);
}

void UIWindowBase::RefreshListeners() {
    // The buffer is shared by all windows. It is read out completely before a callback runs, so a
    // part that creates another window in OnCreated does no harm to this list.
    std::vector<IWindowComponent*>& parts = Static<CollectionBuffers>().allComponentsBuffer;
    ObjectsUtils::ClearAndCollectMultObjects<IWindowComponent>(GetNode(), parts);
    // Parts are added without a test for duplicates; a second collection would make every callback
    // run twice.
    for (IWindowComponent* part : parts) componentsExecuter.AddComponent(*part);
}

void UIWindowBase::SetCanvasOrder(int order) {
    if (selfCanvas) selfCanvas->SetSortingOrder(order);
}

void UIWindowBase::Show(bool callInternalMethod) {
    if (IsActive()) return;
    SetIsActive(true);
    if (callInternalMethod) componentsExecuter.Execute(&IWindowOpenHandler::OnOpen);
}

void UIWindowBase::Hide(bool callInternalMethod, bool force) {
    // RequestToClose is asked only for a visible window and an unforced hide, so it may have side
    // effects such as opening a question.
    if (!IsActive() || (!force && !RequestToClose())) return;
    SetIsActive(false);
    if (callInternalMethod) componentsExecuter.Execute(&IWindowCloseHandler::OnClose);
}

void UIWindowBase::DoUpdate() {
    componentsExecuter.ExecuteActive(&IWindowUpdateHandler::OnUpdate);
}

void UIWindowBase::DoLateUpdate() {
    componentsExecuter.ExecuteActive(&IWindowLateUpdateHandler::OnLateUpdate);
}

void UIWindowBase::DoFixedUpdate() {
    componentsExecuter.ExecuteActive(&IWindowFixedUpdateHandler::OnFixedUpdate);
}

void UIWindowBase::AddDataReceiver(std::type_index type, Delegate<void(const void*)> receiver) {
    typeToAction[type].Add(std::move(receiver));
    if (myUIManager) myUIManager->RegisterDataListener(type);
}

void UIWindowBase::RefreshData(WindowData data) {
    // The match is on the exact type: a float sent to a window that registered only int calls
    // nobody and logs the warning.
    if (const Event<const void*>* receivers = typeToAction.Find(data.type)) return (*receivers)(data.value);
    Log::Warning("Window {} dont have reciever for {} data type", ShortTypeName(typeid(*this)),
                 ShortTypeName(data.type));
}

}  // namespace Oxa::inline UI
