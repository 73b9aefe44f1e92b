/*
 * Fills a strip with two chapter icons and one marker per stage, all taken from shared pools.
 * Build first secures the two end icons, because the rebuild of the markers measures and places
 * them. It then drops markers that were lost, rebuilds the row if needed and sets the state of
 * each marker.
 */
#include "pivot_ui/controls/ui_level_progress_bar.h"

#include "toolkit/pool/items_pool.h"

namespace Tarvenhold::Pivot {

using namespace engine;
using ChapterPool = Oxa::ItemsPool<UILevelProgressBar_ChapterItem>;
using StagePool = Oxa::ItemsPool<UILevelProgressBar_StageItem>;

void LevelProgressItem::SetIcon(Handle<ui::Sprite> picture) const {
    if (iconImage) iconImage->SetSprite(picture);
}

float LevelProgressItem::Width() const {
    return Handle(GetComponent<ui::Rect>())->Width();
}

void UILevelProgressBar_StageItem::SetIsActive(bool isActive, bool isCurr) const {
    currSprite->SetActive(isCurr);
    // The current stage overrides the other two states, so exactly one of the three nodes is on.
    onSprite->SetActive(isActive && !isCurr);
    offSprite->SetActive(!isActive && !isCurr);
}

void UILevelProgressBar::Init() const {
    ChapterPool::Instance().PreCreateItems(fromChapterImageTemplate, 1);
    ChapterPool::Instance().PreCreateItems(toChapterImageTemplate, 1);
    StagePool::Instance().PreCreateItems(stageImageTemplate, 10);
}

void UILevelProgressBar::Build(const ProgressData& data) {
    AsingChapterItems();
    fromChapterItem->SetIcon(data.fromChapterSprite);
    toChapterItem->SetIcon(data.toChapterSprite);

    // One that another strip has taken meanwhile is not this one's to return.
    const bool lostAny = std::erase_if(stageItems, [this](const auto& item) { return !Holds(item); }) > 0;
    // The count alone would not do after a loss. If 2 of 5 markers are gone and the new chapter
    // has 3 stages, the sizes match, but the line is still as wide as for 5.
    if (lostAny || std::ssize(stageItems) != data.maxStageLevel) RebuildStageItems(data.maxStageLevel);
    for (int i = 0; i < std::ssize(stageItems); ++i) {
        // With a current index of 2, markers 0 and 1 show as done, 2 as current and the rest as
        // off.
        stageItems[i]->SetIsActive(data.currStageLevelIndex >= i, i == data.currStageLevelIndex);
    }
}

bool UILevelProgressBar::Holds(Handle<LevelProgressItem> item) const {
    return item && containerTransform == item->GetNode().Parent();
}

void UILevelProgressBar::AsingChapterItems() {
    AsingChapterItem(fromChapterItem, fromChapterImageTemplate);
    AsingChapterItem(toChapterItem, toChapterImageTemplate);
}

void UILevelProgressBar::AsingChapterItem(ChapterItem& item, ChapterItem prefab) const {
    if (Holds(item)) return;
    item = ChapterPool::Instance().GetItem(prefab, containerTransform, true);
    item->ResetLocalScale();
}

void UILevelProgressBar::RebuildStageItems(int count) {
    // The list is emptied before its items go back, so it keeps no handle to a returned marker.
    for (const auto& item : std::exchange(stageItems, {})) item->ReturnToPool();

    // For icons 80 wide, a share of 0.5 and three markers of 40, the line is 160 * 0.5 + 3 * 40 =
    // 200 wide.
    float width = (fromChapterItem->Width() + toChapterItem->Width()) * lineWidthChapterItemPercent;
    for (int i = 0; i < count; ++i) {
        const auto& item =
            stageItems.emplace_back(StagePool::Instance().GetItem(stageImageTemplate, containerTransform, false));
        item->ResetLocalScale();
        width += item->Width();
    }
    bgLineTransform->SetSize({width, bgLineTransform->Height()});
    fromChapterItem->GetNode().SetSiblingIndex(0);
    toChapterItem->GetNode().SetSiblingIndex(std::numeric_limits<int>::max());
    bgLineTransform->GetNode().SetSiblingIndex(0);
}

}  // namespace Tarvenhold::Pivot
