#pragma once

#include "engine/content/asset.h"
#include "engine/scene/component.h"
#include "framework/options/option_group.h"

namespace engine::ui {
class Text;
}

namespace CorvelFramework {

/// Base of the view of one option. Its listeners end with it.
class ABaseOption : public engine::Component {
public:
    /// Throws when the option is not of the class that this view shows.
    virtual void Build(const IBaseOption& data) = 0;
};

struct OptTypeData {
    OptionType Type = OptionType::Numeric;
    engine::Handle<ABaseOption> Option;
    ENGINE_FIELDS(OptTypeData, Type, Option)
};

/// The view template for each type of option.
class DatabaseOptTypes final : public engine::Asset {
public:
    const std::vector<OptTypeData>& Data() const { return _data; }

private:
    std::vector<OptTypeData> _data;
    ENGINE_FIELDS(DatabaseOptTypes, _data)
};

/// The view of a group: its title, and a view for each of its options.
class Option final : public engine::Component {
public:
    /// An option whose type has no template is left out.
    void Build(const OptionGroup& group);

private:
    engine::Handle<DatabaseOptTypes> _database_types;
    engine::Handle<engine::ui::Text> _title_tField;
    engine::Handle<engine::Node> _contentContainer;
    engine::Handle<engine::Node> _delimiter;
    ENGINE_FIELDS(Option, _database_types, _title_tField, _contentContainer, _delimiter)

    int _countOptions = 0;
};

}  // namespace CorvelFramework
