/*
 * Adds a line to the statistics table by instantiating the row template under the list's parent
 * and copying the given texts into its labels.
 */
#include "framework/overlays/lvl_data_panel.h"

#include "engine/ui/text.h"

namespace CorvelFramework {

void LvlDataPanel::AddRow(std::string_view lvl_id, std::string_view time_on_level,
                          std::string_view wandering_percentage, std::string_view attack_percentage,
                          std::string_view exp_body_percentage, std::string_view exp_tentacles_percentage) {
    // Every call makes a new row, so adding the same level twice gives two lines.
    const LvlDataRowUI& row = *engine::Instantiate(*_rowTemplate, &*_listParent);
    row.lvl_id->SetText(lvl_id);
    row.time_on_level->SetText(time_on_level);
    row.wandering_percentage->SetText(wandering_percentage);
    row.attack_percentage->SetText(attack_percentage);
    row.exp_body_percentage->SetText(exp_body_percentage);
    row.exp_tentacles_percentage->SetText(exp_tentacles_percentage);
}

}  // namespace CorvelFramework
