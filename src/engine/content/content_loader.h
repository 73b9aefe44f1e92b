#pragma once

#include <deque>
#include <map>
#include <unordered_map>

#include "engine/content/content.h"
#include "engine/content/content_store.h"
#include "engine/content/definitions.h"

namespace engine {

/// Turns the content files into assets and templates. It makes every object first and sets the fields afterwards,
/// so that anything can refer to anything, in any order.
class ContentLoader final : Reader {
public:
    explicit ContentLoader(ContentStore& store) : store(store) {}

    void Load(const ContentSource& source);

private:
    /// An object whose fields are still to be set.
    struct Pending {
        Object* object;
        const TypeInfo* type;
        Data fields;
        std::vector<Pending*> usedAssets;
        bool finished = false;
    };

    Object* Resolve(const Data& data, Wanted wanted) override;
    std::unique_ptr<Record> MakeRecord(const Data& data, std::type_index otherwise) override;

    void ReadFolder(const ContentSource& source);
    void AddText(const std::string& file, const std::string& text);
    void ReadProject(const Data& data);
    void MakeObjects();
    Asset& MakeAsset(const TypeInfo& type, const Data& fields, const std::string& id);
    Asset& MakeAssetInPlace(const Data& data, Wanted wanted);
    std::unique_ptr<Node> MakeNode(const NodeDefinition& definition);
    void Publish(Object& object, const std::string& id, const Data& where);
    void AssignId(Object& object, const std::string& text, const Data& where);
    void SetFields(Pending& item);
    void Finish(Pending& item);

    ContentStore& store;
    Definitions definitions;
    Data editions;
    std::deque<Pending> pending;
    Pending* current = nullptr;
    std::unordered_map<const Object*, Pending*> pendingAssets;
    /// An asset written in place is made once, however often its template is nested.
    std::map<std::pair<const void*, std::type_index>, Asset*> assetsInPlace;
    std::unordered_map<int, std::string> takenIds;
};

}  // namespace engine
