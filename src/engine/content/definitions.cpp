/*
 * Works out what templates, scenes and assets take from their bases. `Add` only files the raw
 * data; the first question about an id makes `Expanded` work it out, along with the bases it
 * names, and keep the result for later questions. For a node, `ExpandNode` copies the base's tree
 * and `Apply` lays the changes over the copy, so the base itself stays as it was.
 */
#include "engine/content/definitions.h"

#include <algorithm>

#include "engine/core/guard.h"
#include "engine/core/text.h"

namespace engine {
namespace {

/// Far more than any content needs, and well inside the stack.
constexpr int kLongestChain = 64;

// Searches breadth first for each piece of the path, so a piece may skip levels and the nearest
// match wins, the first one among equals. "Arm/Hand" takes the nearest "Arm" at any depth, then
// the nearest "Hand" below it. The reference is good until a list of children on the way changes.
NodeDefinition& Descendant(NodeDefinition& node, const Data& path) {
    NodeDefinition* current = &node;
    for (const std::string_view name : Split(path.Text(), '/')) {
        std::vector<NodeDefinition*> queue{std::exchange(current, nullptr)};
        for (std::size_t i = 0; i < queue.size() && !current; ++i) {
            for (NodeDefinition& child : queue[i]->children) {
                if (!current && child.name == name) current = &child;
                queue.push_back(&child);
            }
        }
        if (!current) path.Fail("there is no \"" + path.Text() + "\" under \"" + node.name + "\"");
    }
    return *current;
}

/// The n-th written component of a class changes the n-th inherited one; any further one is new.
void MergeComponents(const Data& list, NodeDefinition& node) {
    // Covers the inherited components only, so one added below is not matched again. With two
    // inherited lights, a list of three changes both and adds the third.
    std::vector<bool> changed(node.components.size());
    for (const Data& item : list.Items()) {
        if (!item.IsText() && item.Entries().size() != 1) item.Fail("a component is `Type` or `Type: {fields}`");
        const Data& name = item.IsText() ? item : item.Entries()[0].key;
        const bool bare = item.IsText() || item.Entries()[0].value.IsNull();
        // A bare name becomes an empty map, which changes nothing but still takes its turn: to
        // reach the second of two lights, list the first one bare.
        const Data fields = bare ? item.WithEntries({}) : item.Entries()[0].value;
        const TypeInfo* type = &Types().Named(name.Text(), TypeInfo::Kind::Component, name);

        std::size_t i = 0;
        while (i < changed.size() && (changed[i] || node.components[i].type != type)) ++i;
        if (i == changed.size()) {
            node.components.push_back({type, fields});
        } else {
            changed[i] = true;
            node.components[i].fields = node.components[i].fields.MergedWith(fields);
        }
    }
}

void Remove(const Data& names, NodeDefinition& node) {
    for (const Data& name : names.Items()) {
        // Children are tried first: if one has this name, no component is removed. All matches go,
        // not just the first.
        if (std::erase_if(node.children, [&](const NodeDefinition& child) { return child.name == name.Text(); }))
            continue;
        const TypeInfo* type = &Types().Named(name.Text(), TypeInfo::Kind::Component, name);
        if (!std::erase_if(node.components, [&](const auto& component) { return component.type == type; })) {
            name.Fail("there is no " + name.Text() + " to remove");
        }
    }
}

/// Makes an inherited object a variation of `base`, whose children take the place of its own.
void SlipUnder(const NodeDefinition& base, NodeDefinition& node) {
    // The object's own properties win. Null is handled apart, since merging it would replace the
    // base's properties with nothing.
    node.properties = node.properties.IsNull() ? base.properties : base.properties.MergedWith(node.properties);
    // The base's components go in front, so they are the first that `MergeComponents` counts.
    node.components.insert(node.components.begin(), base.components.begin(), base.components.end());
    node.children = base.children;
}

}  // namespace

// "/props/crate" and "props/crate" both give "props/crate".
std::string IdFrom(const Data& reference) {
    return reference.Text().substr(reference.Text().starts_with('/') ? 1 : 0);
}

std::string NameInId(const std::string& id) {
    // Without a slash `rfind` gives `npos`, and adding 1 wraps it to 0, which keeps the whole id.
    return id.substr(id.rfind('/') + 1);
}

void Definitions::Add(const std::string& id, const Data& data) {
    if (const Data* list = data.Find("entries")) {
        // What stands beside `entries` is shared by all of them. A file "items" with the entries
        // sword and bow yields "items/sword" and "items/bow", and no "items".
        const Data shared = data.Without("entries");
        for (const auto& [name, entry] : list->Entries()) {
            // An entry without a value must not be merged, as null would replace the shared part.
            Add(id + "/" + name.Text(), entry.IsNull() ? shared : shared.MergedWith(entry));
        }
    } else if (!entries.emplace(id, Entry{data}).second) {
        data.Fail("\"" + id + "\" is defined twice");
    }
}

std::vector<std::string> Definitions::Ids() const {
    std::vector<std::string> ids;
    for (const auto& [id, entry] : entries) ids.push_back(id);
    return ids;
}

Definitions::Kind Definitions::KindOf(const std::string& id) {
    return Expanded(id, {}).kind;
}

const Data& Definitions::DataOf(const std::string& id) {
    return Expanded(id, {}).data;
}

const NodeDefinition& Definitions::NodeOf(const std::string& id) {
    return Expanded(id, {}).node;
}

// Works an entry out on first use; its state goes from untouched through `Expanding` to
// `Expanded`. Meeting an `Expanding` entry again means a cycle. The depth is 1 plus the deepest
// entry used inside: if C stands on B and B on A, they get 3, 2 and 1.
Definitions::Entry& Definitions::Expanded(const std::string& id, const Data& where) {
    const auto found = entries.find(id);
    if (found == entries.end()) where.Fail("there is no template or asset \"" + id + "\"");
    Entry& entry = found->second;
    const auto tooLong = [&] {
        where.Fail("\"" + id + "\" stands on a chain of more than " + std::to_string(kLongestChain) +
                   " templates; make it shorter");
    };
    if (entry.state == Entry::State::Expanded) {
        // A finished entry does not recurse, so it passes on its stored depth to the entry now
        // being worked out.
        if (deepestInside) *deepestInside = std::max(*deepestInside, entry.depth);
        return entry;
    }
    if (entry.state == Entry::State::Expanding) where.Fail("\"" + id + "\" contains itself");
    // Each base is worked out inside the one that names it, so a long chain would also run out of stack.
    if (expanding >= kLongestChain) tooLong();
    entry.state = Entry::State::Expanding;
    int inside = 0;
    int* const outer = std::exchange(deepestInside, &inside);
    ++expanding;
    // Restores the outer entry's bookkeeping when an exception leaves, too.
    const ScopeExit restore([&] {
        --expanding;
        deepestInside = outer;
    });

    const Data* base = entry.data.Find("base");
    if (const Data* scene = entry.data.Find("scene")) {
        entry.kind = Kind::Scene;
        entry.node.name = scene->Text();
        const Data rest = entry.data.Without("scene");
        for (const auto& [key, objects] : rest.Entries()) {
            if (key.Text() != "objects") key.Fail("a scene has only a name and `objects`");
            AddChildren(objects, entry.node);
        }
    } else if (entry.data.Find("asset") || (base && Expanded(IdFrom(*base), *base).kind == Kind::Asset)) {
        // An asset may leave its class to its base, so the base's kind counts as well. The merged
        // data replaces the raw, and whoever builds on this asset gets all of it.
        entry.kind = Kind::Asset;
        entry.data = WithAssetBase(entry.data);
    } else {
        entry.node = ExpandNode(entry.data);
        // Otherwise the name copied from the base would stay.
        if (!entry.data.Find("name")) entry.node.name = NameInId(id);
    }
    entry.depth = inside + 1;
    // `expanding` sees only the calls now open. This also catches a long chain whose lower part
    // was finished earlier, so the limit does not depend on which id was asked for first.
    if (entry.depth > kLongestChain) tooLong();
    if (outer) *outer = std::max(*outer, entry.depth);
    entry.state = Entry::State::Expanded;
    return entry;
}

Definitions::Entry& Definitions::BaseNamed(const Data& name, Kind kind) {
    Entry& base = Expanded(IdFrom(name), name);
    // A scene is refused in both cases.
    if (base.kind != kind)
        name.Fail("\"" + name.Text() + "\" is not " + (kind == Kind::Asset ? "an asset" : "a template"));
    return base;
}

Data Definitions::WithAssetBase(const Data& data) {
    const Data* base = data.Find("base");
    return base ? BaseNamed(*base, Kind::Asset).data.MergedWith(data.Without("base")) : data;
}

NodeDefinition Definitions::ExpandNode(const Data& data) {
    const Data* base = data.Find("base");
    NodeDefinition node = base ? BaseNamed(*base, Kind::Template).node : NodeDefinition{"Object"};
    // `base` is taken out because `Apply` would slip it under the node a second time.
    Apply(base ? data.Without("base") : data, node);
    return node;
}

void Definitions::Apply(const Data& data, NodeDefinition& node) {
    // Reached only for changes under `with`, as `ExpandNode` strips the key. The base comes first,
    // then `remove`, wherever they are written, so that the same map can remove a component and
    // add a fresh one of its class.
    if (const Data* base = data.Find("base")) SlipUnder(BaseNamed(*base, Kind::Template).node, node);
    if (const Data* names = data.Find("remove")) Remove(*names, node);
    // The rest runs in written order: `with` can reach a child from `children` only if it stands
    // after it.
    for (const auto& [key, value] : data.Entries()) {
        if (key.Text() == "name") {
            node.name = value.Text();
        } else if (key.Text() == "components") {
            MergeComponents(value, node);
        } else if (key.Text() == "children") {
            AddChildren(value, node);
        } else if (key.Text() == "with") {
            for (const auto& [path, changes] : value.Entries()) Apply(changes, Descendant(node, path));
        } else if (key.Text() != "remove" && key.Text() != "base") {
            // Merged one key at a time, so a property that is a map keeps the inherited keys it
            // does not mention.
            node.properties = node.properties.MergedWith(data.WithEntries({{key, value}}));
        }
    }
}

void Definitions::AddChildren(const Data& list, NodeDefinition& node) {
    // Counted before anything is added, so new children are compared with the inherited ones only
    // and may share a name among themselves. A count outlasts the vector's growth, which an
    // iterator would not.
    const auto inherited = static_cast<std::ptrdiff_t>(node.children.size());
    for (const Data& item : list.Items()) {
        NodeDefinition child = ExpandNode(item);
        const auto sameName = [&](const NodeDefinition& other) { return other.name == child.name; };
        if (item.Find("name") && std::any_of(node.children.begin(), node.children.begin() + inherited, sameName)) {
            item.Fail("the base has a \"" + child.name + "\" already; change it under `with`, or `remove` it");
        }
        node.children.push_back(std::move(child));
    }
}

}  // namespace engine
