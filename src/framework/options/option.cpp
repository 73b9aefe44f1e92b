/*
 * Fills a group's view: sets the title, then finds the template for each option's type,
 * instantiates it under the content container and lets the copy build itself.
 */
#include "framework/options/option.h"

#include <algorithm>

#include "engine/ui/text.h"

namespace CorvelFramework {

void Option::Build(const OptionGroup& group) {
    _title_tField->SetText(group.IdTitle);
    const std::vector<OptTypeData>& views = _database_types->Data();
    for (const auto& option : group.Options) {
        if (!option) continue;
        // If two templates are listed for one type, the first is used.
        const auto view = std::ranges::find(views, option->Type(), &OptTypeData::Type);
        if (view == views.end() || !view->Option) continue;
        ++_countOptions;
        engine::Instantiate(*view->Option, &*_contentContainer)->Build(*option);
    }
}

}  // namespace CorvelFramework
