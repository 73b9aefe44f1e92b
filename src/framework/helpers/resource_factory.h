#pragma once

#include <memory>

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/storage/xml.h"
#include "framework/helpers/singletons.h"
#include "framework/helpers/text_asset.h"

namespace Dravik {

enum class ResourceType { Template, Xml, Texture2D };

[[noreturn]] void ThrowWrongResource(std::string_view path, std::type_index wanted);

/// Something loaded from the content by its id.
template <class TU>
class AResource {
public:
    virtual ~AResource() = default;

    /// A handle to an engine object, or else the record itself.
    std::conditional_t<std::is_base_of_v<engine::Object, TU>, engine::Handle<TU>, TU> MilledResource{};

protected:
    explicit AResource(std::string_view path) : path(path) {}

    /// Null when there is nothing at the path; throws when what is there is no `T`.
    template <class T>
    T* Load() const {
        engine::Object* found = engine::Content::FindObject(path);
        T* wanted = dynamic_cast<T*>(found);
        if (found && !wanted) ThrowWrongResource(path, typeid(T));
        return wanted;
    }

private:
    std::string path;
};

template <class T>
class TemplateResource final : public AResource<T> {
public:
    explicit TemplateResource(std::string_view path) : AResource<T>(path) {
        this->MilledResource = this->template Load<T>();
    }
};

template <class T>
class Texture2dResource final : public AResource<T> {
public:
    explicit Texture2dResource(std::string_view path) : AResource<T>(path) {
        this->MilledResource = this->template Load<T>();
    }
};

/// A stored record read from an `.xml` file, which must exist. Throws `engine::StorageError` when it is damaged.
template <engine::StoredRecord T>
class XmlResource final : public AResource<T> {
public:
    explicit XmlResource(std::string_view path) : AResource<T>(path) {
        const engine::Handle<TextAsset> file = this->template Load<TextAsset>();
        this->MilledResource = engine::ReadXml<T>(file->Text());
    }
};

/// Makes the resource of a given kind.
class ResourceFactory final : public SingletonObject<ResourceFactory> {
public:
    /// Null, with an error in the log, for an unknown kind; throws for a kind that cannot give a `TU`.
    template <class TU>
    std::unique_ptr<AResource<TU>> LoadResource(std::string_view path, ResourceType type) const {
        if (type < ResourceType::Template || type > ResourceType::Texture2D) {
            engine::Log::Error("There is no such resource type: {}", static_cast<int>(type));
            return nullptr;
        }
        if constexpr (std::is_base_of_v<engine::Object, TU>) {
            if (type == ResourceType::Template) return std::make_unique<TemplateResource<TU>>(path);
            if (type == ResourceType::Texture2D) return std::make_unique<Texture2dResource<TU>>(path);
        } else if (type == ResourceType::Xml) {
            return std::make_unique<XmlResource<TU>>(path);
        }
        ThrowWrongResource(path, typeid(TU));
    }
};

}  // namespace Dravik
