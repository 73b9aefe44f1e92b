#pragma once

#include <optional>

#include "engine/content/fields.h"
#include "events/windows/window_handlers.h"
#include "model/enums.h"
#include "pivot/spawn/spawn_data.h"
#include "pivot_ui/offers/rewarded_ad_widget.h"
#include "toolkit/state_machine/state_machine_class.h"

namespace engine::ui {
class Sprite;
class Text;
}  // namespace engine::ui

namespace Tarvenhold::Pivot {

class PlayerVosselContext;

/// The game screen's gift box: offers one reward after another for an ad, each first as a preview that runs out.
class UIInteractiveReward final : public RewardedAdWidget,
                                  public Oxa::IWindowCreatedHandler,
                                  public Oxa::IWindowOpenHandler,
                                  public Oxa::IWindowUpdateHandler {
public:
    struct OfferInfo {
        enum class RewardType { Currency, Exp, StatBooster };
        ENGINE_NESTED_ENUM(RewardType, Currency, Exp, StatBooster)

        RewardType rewardType = RewardType::Currency;

        CurrencyType currencyType = CurrencyType::Soft;
        /// The money, as a share of the experience that the level takes.
        float percentOfP1MaxEXP = 0;

        /// The experience is what this many seconds of eating would bring.
        float farmTime = 30;
        /// How much each tentacle after the first counts in that.
        float rentaclesMult = 0.5F;
        /// Its limit, as a share of the experience that the level takes.
        float percentOfPlayerMaxEXP = 0.33F;

        StatType statType = StatType::Hp;
        float statValue = 0;
        float duration = 0;
        ENGINE_FIELDS(OfferInfo, rewardType, currencyType, percentOfP1MaxEXP, farmTime, rentaclesMult,
                      percentOfPlayerMaxEXP, statType, statValue, duration)
    };

    /// What the states share.
    struct Context {
        std::optional<OfferInfo> currentOffer;
        /// Fixed when the offer is selected.
        float currentOfferRewardAmount = 0;

        float offerCDTime = 0;
        float offerShowTime = 0;
        std::vector<OfferInfo> offersList;
        ENGINE_FIELDS(Context, offerCDTime, offerShowTime, offersList)
    };

    /// What the offer is worth to this player among such enemies.
    static float GetOfferRewardAmount(const OfferInfo& offer, const PlayerVosselContext& player,
                                      const AvgExpStats& enemies);

private:
    // In offer_states.h.
    class NextOfferSelector;
    class RewardPreview;
    class RewardFull;
    class RewardRecieve;
    class RewardOnCD;

    void OnDestroy() override { stateMachine.Dispose(); }
    void OnCreated() override;
    void OnOpen() override;
    void OnUpdate() override { stateMachine.DoUpdate(); }
    void OnAdReadyChanged(bool ready) override;

    void OnOfferPreview_Click();
    void OnCloseOfferFull_Click();
    void OnWatchADOfferFull_Click();

    engine::Handle<engine::ui::Sprite> IconOf(const OfferInfo& offer) const;
    std::string AmountText(std::string_view format) const;
    void ShowOfferPreview(const OfferInfo& offer) const;
    void ShowOfferFull(const OfferInfo& offer) const;
    void HideAll() const;

    engine::Handle<PlayerVosselContext> playerContext;
    AvgExpStats enemiesAvgExpStats;
    bool isWaitingForInit = true;
    Context context;
    Oxa::StateMachineClass<UIInteractiveReward, Context> stateMachine{this, &context};

    engine::Handle<engine::Node> previewGO;
    engine::Handle<engine::ui::Text> previewOfferRewardText;
    engine::Handle<engine::ui::Image> previewOfferRewardBg;
    engine::Handle<engine::ui::Button> previewShowOfferBtn;
    engine::Handle<engine::ui::Image> previewfillImage;
    engine::Handle<engine::ui::Image> previewOfferIco;
    engine::Handle<engine::Node> fullOfferGO;
    engine::Handle<engine::ui::Button> fullOfferWatchADBtn;
    engine::Handle<engine::ui::Button> fullOfferCloseBtn;
    engine::Handle<engine::ui::Image> fullOfferRewardIco;
    engine::Handle<engine::ui::Text> fullOfferMaxText;
    engine::Handle<engine::ui::Text> fullOfferForNSecText;
    engine::Handle<engine::ui::Text> fullOfferText;
    engine::Handle<engine::ui::Sprite> expOfferSprite;
    std::string rewardPreviewTextFormat = "{0}";
    std::string rewardFullTextFormat = "+{0}";
    std::string rewardFullForNSecFormat = "For {0} Sec";
    /// Experience shows with a word, in the preview and the full offer: its star alone reads as coins.
    std::string expTextFormat = "+{0} XP";
    /// As players count levels, from 1.
    int openAtPlayerLevel = 3;
    ENGINE_FIELDS(UIInteractiveReward, context, previewGO, previewOfferRewardText, previewOfferRewardBg,
                  previewShowOfferBtn, previewfillImage, previewOfferIco, fullOfferGO, fullOfferWatchADBtn,
                  fullOfferCloseBtn, fullOfferRewardIco, fullOfferMaxText, fullOfferForNSecText, fullOfferText,
                  expOfferSprite, rewardPreviewTextFormat, rewardFullTextFormat, rewardFullForNSecFormat, expTextFormat,
                  openAtPlayerLevel)
};

}  // namespace Tarvenhold::Pivot
