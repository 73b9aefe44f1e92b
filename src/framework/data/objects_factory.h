#pragma once

#include "framework/helpers/resource_factory.h"

namespace CorvelFramework {

/// What the framework asks of whatever loads content for it. What is missing gives null.
class IFactory {
public:
    virtual ~IFactory() = default;

    /// A new instance without a parent, or the template itself.
    virtual engine::Node* GetSceneObjectFromResources(std::string_view path, bool getInstance) const = 0;
    /// A picture of any class.
    virtual engine::Object* GetGraphicObjectFromResources(std::string_view path) const = 0;
};

/// Loads templates and assets by their content id. What is missing gives null.
class ObjectsFactory final : public Dravik::SingletonObject<ObjectsFactory>, public IFactory {
public:
    /// A new instance without a parent, or the template itself.
    engine::Node* GetGoFromResources(std::string_view path, bool getInstance) const {
        engine::Node* original = Load<engine::Node>(path, Dravik::ResourceType::Template);
        return original && getInstance ? engine::Instantiate(*original) : original;
    }
    engine::Node* GetSceneObjectFromResources(std::string_view path, bool getInstance) const override {
        return GetGoFromResources(path, getInstance);
    }
    engine::Object* GetGraphicObjectFromResources(std::string_view path) const override {
        return GetGraphicFromResources<engine::Object>(path);
    }

    template <class T>
    T* GetGraphicFromResources(std::string_view path) const {
        return Load<T>(path, Dravik::ResourceType::Texture2D);
    }
    template <class T>
    T* GetGraphicObjectFromResources(std::string_view path) const {
        return GetGraphicFromResources<T>(path);
    }
    template <class T>
    T* GetSOFromResource(std::string_view path) const {
        return engine::Content::Find<T>(path);
    }

private:
    template <class T>
    static T* Load(std::string_view path, Dravik::ResourceType type) {
        return Dravik::ResourceFactory::Instance().LoadResource<T>(path, type)->MilledResource.Get();
    }
};

}  // namespace CorvelFramework
