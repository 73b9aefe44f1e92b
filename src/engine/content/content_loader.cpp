/*
 * Builds the engine's objects from YAML texts and media files in stages. YAML is first filed as
 * definitions, then turned into assets and node trees, which wait in `pending`; next their fields
 * are read, and last `OnLoaded` runs on them. Reading fields calls back into `Resolve` and
 * `MakeRecord`, which use `current` to know whose reference they follow. `Resolve` also notes the
 * assets an item uses, and `Finish` takes its order from that.
 */
#include "engine/content/content_loader.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>

#include "engine/content/references.h"
#include "engine/core/text.h"
#include "engine/core/type_name.h"
#include "engine/scene/layer.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// `layer` stays raw, so that `MakeNode` can tell one that is left out, which means layer 0, from
// one that `ReadLayer` has to work out.
struct NodeProperties {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};
    bool active = true;
    std::string tag;
    Data layer;
    ENGINE_FIELDS(NodeProperties, position, rotation, scale, active, tag, layer)
};

// `editions` stays raw, because its scenes can be checked only once they are made, and a fault
// should then still name its own line.
struct Project {
    std::vector<std::string> layers;
    Data editions;
    ENGINE_FIELDS(Project, layers, editions)
};

std::string ReadWhole(const fs::path& path) {
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    const std::unique_ptr<std::FILE, Closer> file(std::fopen(path.c_str(), "rb"));
    if (!file) throw ContentError(path.string() + ": the file cannot be read");
    // Read by hand, as a stream takes a failed read for the end and would pass a file cut short as whole.
    std::string text;
    std::array<char, 1 << 16> buffer;
    // `fread` gives 0 at the end and on a failure alike, so only `ferror` after the loop tells
    // them apart. A file of 70,000 bytes comes as 65,536, then 4,464, then 0.
    for (std::size_t read; (read = std::fread(buffer.data(), 1, buffer.size(), file.get())) > 0;) {
        text.append(buffer.data(), read);
    }
    if (std::ferror(file.get())) throw ContentError(path.string() + ": the file cannot be read");
    return text;
}

/// Content is read from plain files only: a pipe or a device could block the start or feed it anything.
void RequirePlainFile(const fs::path& path) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    // `status` follows links, so a link to a plain file passes. This test comes before that of
    // `error`, which can be set for a missing target too.
    if (status.type() == fs::file_type::not_found) throw ContentError(path.string() + ": the link leads to no file");
    if (error) throw ContentError(path.string() + ": the file cannot be read: " + error.message());
    if (status.type() != fs::file_type::regular) throw ContentError(path.string() + ": not a plain file");
}

// Cuts at the last dot: "props/crate.big.yaml" gives "props/crate.big".
std::string WithoutExtension(const std::string& file) {
    return file.substr(0, file.rfind('.'));
}

}  // namespace

void ContentLoader::Load(const ContentSource& source) {
    if (!source.folder.empty()) ReadFolder(source);
    for (const auto& [file, text] : source.texts) AddText(file, text);
    MakeObjects();
    // Has to follow `MakeObjects`, which fills `store.scenes`. Without a project file `editions`
    // is null and has no entries.
    for (const auto& [edition, scene] : editions.Entries()) {
        if (!store.scenes.contains(scene.Text())) scene.Fail("there is no scene \"" + scene.Text() + "\"");
        store.editions[edition.Text()] = scene.Text();
    }
    // Assets written in place join the queue as they are met.
    for (std::size_t i = 0; i < pending.size(); ++i) SetFields(pending[i]);
    // A loop of its own, since `Finish` goes by `usedAssets`, which is complete only when the
    // fields of all items have been read.
    for (Pending& item : pending) Finish(item);
}

void ContentLoader::ReadFolder(const ContentSource& source) {
    const fs::path& folder = source.folder;
    std::error_code error;
    std::vector<fs::path> paths;
    // Stepping with an error code, so that a folder that cannot be listed is a message rather than an abort.
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        // Whatever is no folder is kept, a broken link or a link loop too, and named below.
        std::error_code unknown;
        if (!entry->is_directory(unknown)) paths.push_back(entry->path());
    }
    if (error) throw ContentError("The content folder " + folder.string() + " cannot be read: " + error.message());
    // A folder is listed in no set order; sorting makes the order of loading, and so the first
    // fault reported, repeatable.
    std::ranges::sort(paths);

    for (const fs::path& path : paths) {
        const std::string file = path.lexically_relative(folder).generic_string();
        if (path.extension() == ".yaml") {
            RequirePlainFile(path);
            // A text given under the same path takes the file's place; `Load` adds it afterwards.
            if (!source.texts.contains(file)) AddText(file, ReadWhole(path));
        } else if (const TypeInfo* type = Types().ForExtension(path.extension().string())) {
            RequirePlainFile(path);
            // The empty map leaves the asset no fields to set but gives its faults a file to name.
            // As the id drops the extension, "art/hero.png" clashes with an asset from
            // "art/hero.yaml".
            MakeAsset(*type, Data::ParseYaml("{}", file), WithoutExtension(file)).file = path;
        }
    }
}

void ContentLoader::AddText(const std::string& file, const std::string& text) {
    const Data data = Data::ParseYaml(text, file);
    // Paths are relative to the content folder, so a `project.yaml` in a subfolder is an ordinary
    // definition.
    if (file == "project.yaml") return ReadProject(data);
    definitions.Add(WithoutExtension(file), data);
}

void ContentLoader::ReadProject(const Data& data) {
    Project project;
    ReadFields(project, data, *this);
    store.hasProject = true;
    for (const std::string& layer : project.layers) {
        // A name that has a number already is passed over. After "Default" at 0, "Water" and
        // "Enemy" get 1 and 2.
        if (LayerNumber(layer) < 0) store.layers.push_back(layer);
    }
    // "Default" counts too, which leaves 31 for the project.
    if (store.layers.size() > 32) data.Fail("there can be 32 layers at most");
    editions = project.editions;
}

void ContentLoader::MakeObjects() {
    for (const std::string& id : definitions.Ids()) {
        const Data& data = definitions.DataOf(id);
        if (definitions.KindOf(id) == Definitions::Kind::Asset) {
            // Never null: expanding an asset merges its base's data in, so the key is there even
            // when only the base names the class.
            const Data& type = *data.Find("asset");
            MakeAsset(Types().Named(type.Text(), TypeInfo::Kind::Asset, type), data.Without("asset"), id);
            continue;
        }
        auto& root = static_cast<Node&>(*store.owned.emplace_back(MakeNode(definitions.NodeOf(id))));
        if (definitions.KindOf(id) == Definitions::Kind::Scene) {
            // A scene is found by its name alone; it gets no place in `byId` and no instance id.
            if (!store.scenes.emplace(root.name, &root).second) data.Fail("another scene has this name");
            continue;
        }
        Publish(root, id, data);
        // Components of one class on the root are told apart by a plus sign for each earlier one:
        // "props/lamp:Light", then "props/lamp:Light+". Their order therefore decides their ids.
        std::map<std::string, int> seen;
        for (Component* component : root.components) {
            const std::string type = ShortTypeName(typeid(*component));
            AssignId(*component, id + ":" + type + std::string(seen[type]++, '+'), data);
        }
    }
}

Asset& ContentLoader::MakeAsset(const TypeInfo& type, const Data& fields, const std::string& id) {
    auto& asset = static_cast<Asset&>(*store.owned.emplace_back(type.makeObject()));
    asset.id = id;
    asset.name = id.empty() ? ShortTypeName(type.type) : NameInId(id);
    if (!id.empty()) Publish(asset, id, fields);
    // A deque leaves its elements in place when it grows at the end, so this pointer, like
    // `current`, stays good while `SetFields` adds more assets.
    pendingAssets[&asset] = &pending.emplace_back(Pending{&asset, &type, fields});
    return asset;
}

Asset& ContentLoader::MakeAssetInPlace(const Data& data, Wanted wanted) {
    // Copies of a `Data` share one value, so a map repeated through nested templates keeps the
    // address of its entries. The wanted type belongs to the key because it picks the class when
    // `asset` is left out.
    Asset*& asset = assetsInPlace[{data.Entries().data(), wanted.type}];
    if (asset) return *asset;

    const Data merged = definitions.WithAssetBase(data);
    const Data* name = merged.Find("asset");
    const TypeInfo* type =
        name ? &Types().Named(name->Text(), TypeInfo::Kind::Asset, *name) : Types().Find(wanted.type);
    if (!type || type->kind != TypeInfo::Kind::Asset) data.Fail("expected the name of a " + ShortTypeName(wanted.type));
    asset = &MakeAsset(*type, merged.Without("asset"), "");
    return *asset;
}

// Works down the tree by recursion and queues a node's own components before those of its
// children.
std::unique_ptr<Node> ContentLoader::MakeNode(const NodeDefinition& definition) {
    NodeProperties properties;
    ReadFields(properties, definition.properties, *this);

    std::unique_ptr<Node> node(new Node);
    node->isTemplate = true;
    node->name = definition.name;
    node->local = {properties.position, properties.rotation, properties.scale};
    node->active = properties.active;
    node->tag = properties.tag;
    node->layer = properties.layer.IsNull() ? 0 : ReadLayer(properties.layer);
    for (const auto& [type, fields] : definition.components) {
        Component* component = node->components.emplace_back(static_cast<Component*>(type->makeObject()));
        component->node = node.get();
        // `enabled` is read at once and taken out, so that the component's own reader gets only
        // the remaining fields.
        const Data* enabled = fields.IsMap() ? fields.Find("enabled") : nullptr;
        if (enabled) ReadValue(component->enabled, *enabled, *this);
        pending.push_back({component, type, enabled ? fields.Without("enabled") : fields});
    }
    for (const NodeDefinition& child : definition.children) {
        node->children.emplace_back(MakeNode(child).release())->parent = node.get();
    }
    return node;
}

void ContentLoader::Publish(Object& object, const std::string& id, const Data& where) {
    if (!store.byId.emplace(id, &object).second) where.Fail("\"" + id + "\" is defined twice");
    AssignId(object, id, where);
}

void ContentLoader::AssignId(Object& object, const std::string& text, const Data& where) {
    // The number comes from the text alone, so renaming a file changes it. `takenIds` keeps the
    // text behind each number, to name the other side of a clash.
    object.instanceId = StableId(text);
    const auto [taken, isNew] = takenIds.emplace(object.instanceId, text);
    if (!isNew) where.Fail("this happens to get the same number as \"" + taken->second + "\"; rename it");
}

void ContentLoader::SetFields(Pending& item) {
    current = &item;
    // The cast to `void*` gives the address of the whole object, whichever base the pointer was
    // typed as.
    item.type->ops.read(dynamic_cast<void*>(item.object), item.fields, *this);
}

void ContentLoader::Finish(Pending& item) {
    // Marked before going deeper, so that assets which refer to each other do not recurse for
    // ever. If A and B do and A comes first, B's `OnLoaded` runs before A's.
    if (std::exchange(item.finished, true)) return;
    for (Pending* used : item.usedAssets) Finish(*used);
    try {
        if (item.type->kind == TypeInfo::Kind::Asset) static_cast<Asset*>(item.object)->OnLoaded();
        if (item.type->kind == TypeInfo::Kind::Component) static_cast<const Component*>(item.object)->OnLoaded();
    } catch (const ContentError&) {
        // Names its file and line already; other exceptions get the item's place below.
        throw;
    } catch (const std::exception& error) {
        item.fields.Fail(error.what());
    }
}

// Null stays null, and a map is an asset written in place. In a component, a text without a
// leading slash is followed from the component's node; other texts are ids. In "/props/lamp:Light"
// the part after the colon tells `PickWanted` what to take from the template.
Object* ContentLoader::Resolve(const Data& data, Wanted wanted) {
    if (data.IsNull()) return nullptr;

    Object* found = nullptr;
    if (data.IsMap()) {
        found = &MakeAssetInPlace(data, wanted);
    } else if (current->type->kind == TypeInfo::Kind::Component && !data.Text().starts_with('/')) {
        return &FollowReference(data, static_cast<Component*>(current->object)->GetNode(), wanted);
    } else {
        const std::string id = IdFrom(data);
        const std::vector<std::string_view> pieces = Split(id, ':');
        found = Content::FindObject(pieces[0]);
        if (!found) data.Fail("there is no template or asset \"" + id + "\"");
        if (auto* root = dynamic_cast<Node*>(found)) {
            return &PickWanted(data, *root, pieces.size() > 1 ? pieces[1] : "", wanted);
        }
    }
    if (!wanted.accepts(*found)) data.Fail("\"" + found->Name() + "\" is not a " + ShortTypeName(wanted.type));
    // Only assets get this far, and `MakeAsset` has entered each of them in `pendingAssets`.
    current->usedAssets.push_back(pendingAssets.at(found));
    return found;
}

std::unique_ptr<Record> ContentLoader::MakeRecord(const Data& data, std::type_index otherwise) {
    const Data* name = data.IsMap() ? data.Find("type") : nullptr;
    const TypeInfo* type = name ? &Types().Named(name->Text(), TypeInfo::Kind::Record, *name) : Types().Find(otherwise);
    if (!type) data.Fail("expected a `type`, one that derives from " + ShortTypeName(otherwise));
    std::unique_ptr<Record> record(type->makeRecord());
    // Read at once and not queued, so the assets that the record refers to count as used by
    // `current`.
    type->ops.read(dynamic_cast<void*>(record.get()), name ? data.Without("type") : data, *this);
    return record;
}

}  // namespace engine
