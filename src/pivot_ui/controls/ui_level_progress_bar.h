#pragma once

#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "pivot/screens.h"
#include "toolkit/pool/poolable_component.h"

namespace Tarvenhold::Pivot {

/// The half of the strip's pooled items that they share.
class LevelProgressItem : public Oxa::PoolableBase {
public:
    void SetIcon(engine::Handle<engine::ui::Sprite> picture) const;
    void ResetLocalScale() const { GetNode().SetLocalScale(engine::Vec3(1)); }
    float Width() const;

private:
    engine::Handle<engine::ui::Image> iconImage;
    ENGINE_FIELDS(LevelProgressItem, iconImage)
};

template <class T>
using UILevelProgressBar_ItemBase = Oxa::PoolableComponent<T, LevelProgressItem>;

class UILevelProgressBar_ChapterItem final : public UILevelProgressBar_ItemBase<UILevelProgressBar_ChapterItem> {};

/// One stage's marker: done, current or still ahead.
class UILevelProgressBar_StageItem final : public UILevelProgressBar_ItemBase<UILevelProgressBar_StageItem> {
public:
    void SetIsActive(bool isActive, bool isCurr) const;

private:
    engine::Handle<engine::Node> onSprite;
    engine::Handle<engine::Node> currSprite;
    engine::Handle<engine::Node> offSprite;
    ENGINE_FIELDS(UILevelProgressBar_StageItem, onSprite, currSprite, offSprite)
};

/// The strip of a chapter's stages, between its icon and that of the next.
class UILevelProgressBar final : public engine::Component {
public:
    void Init() const;
    void Build(const ProgressData& data);

private:
    using ChapterItem = engine::Handle<UILevelProgressBar_ChapterItem>;

    /// A scene's clean-up returns the items to their pools without telling the strip, and another may take them.
    bool Holds(engine::Handle<LevelProgressItem> item) const;
    /// Makes sure that both end icons lie in the container.
    void AsingChapterItems();
    void AsingChapterItem(ChapterItem& item, ChapterItem prefab) const;
    void RebuildStageItems(int count);

    ChapterItem fromChapterItem;
    ChapterItem toChapterItem;
    std::vector<engine::Handle<UILevelProgressBar_StageItem>> stageItems;

    ChapterItem fromChapterImageTemplate;
    ChapterItem toChapterImageTemplate;
    engine::Handle<UILevelProgressBar_StageItem> stageImageTemplate;
    engine::Handle<engine::Node> containerTransform;
    engine::Handle<engine::ui::Rect> bgLineTransform;
    /// How much of each end's icon the line runs under.
    float lineWidthChapterItemPercent = 0;
    ENGINE_FIELDS(UILevelProgressBar, fromChapterImageTemplate, toChapterImageTemplate, stageImageTemplate,
                  containerTransform, bgLineTransform, lineWidthChapterItemPercent)
};

}  // namespace Tarvenhold::Pivot
