/*
 * Declares a table that grows by one instantiated row per call, and the row component whose labels
 * receive the values. The panel takes finished texts, so number formats and units are up to the
 * caller.
 */
#pragma once

#include "engine/scene/component.h"

namespace engine::ui {
// A declaration is enough for the handles below; code that sets the texts needs the full header.
class Text;
}

namespace CorvelFramework {

/// One level's line of the statistics table.
class LvlDataRowUI final : public engine::Component {
public:
    engine::Handle<engine::ui::Text> lvl_id;
    engine::Handle<engine::ui::Text> time_on_level;
    engine::Handle<engine::ui::Text> wandering_percentage;
    engine::Handle<engine::ui::Text> attack_percentage;
    engine::Handle<engine::ui::Text> exp_body_percentage;
    engine::Handle<engine::ui::Text> exp_tentacles_percentage;
    ENGINE_FIELDS(LvlDataRowUI, lvl_id, time_on_level, wandering_percentage, attack_percentage, exp_body_percentage,
                  exp_tentacles_percentage)
};

/// The table of statistics of the completed levels.
class LvlDataPanel final : public engine::Component {
public:
    void AddRow(std::string_view lvl_id, std::string_view time_on_level, std::string_view wandering_percentage,
                std::string_view attack_percentage, std::string_view exp_body_percentage,
                std::string_view exp_tentacles_percentage);

private:
    // The node under which new rows are placed.
    engine::Handle<engine::Node> _listParent;
    // Copied for each row and itself left unfilled.
    engine::Handle<LvlDataRowUI> _rowTemplate;
    ENGINE_FIELDS(LvlDataPanel, _listParent, _rowTemplate)
};

}  // namespace CorvelFramework
