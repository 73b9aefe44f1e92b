#pragma once

#include <deque>
#include <functional>
#include <unordered_map>

#include "engine/content/asset.h"
#include "engine/scene/component.h"

namespace engine {

/// A class that content can name.
struct TypeInfo {
    enum class Kind { Component, Asset, Record };
    /// A method that a designer can wire into an `EventList`; it takes nothing, or one value written in content.
    struct Method {
        std::string name;
        /// Checks the argument and gives the call, ready to make.
        std::function<std::function<void(Object&)>(const Data& argument, Reader&)> bind;
    };

    std::type_index type;
    Kind kind;
    ValueOps ops;
    Object* (*makeObject)() = nullptr;
    Record* (*makeRecord)() = nullptr;
    std::string fullName;
    std::vector<std::string> extensions;
    std::vector<Method> methods;
};

/// Adds the less common details to a type just registered.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info(info) {}

    /// Every content file with this extension (".wav") becomes an asset of this class.
    TypeBuilder& Extension(std::string extension) {
        info.extensions.push_back(std::move(extension));
        return *this;
    }

    template <class Result, class Class, class... Argument>
    TypeBuilder& Method(std::string name, Result (Class::*method)(Argument...)) {
        static_assert(sizeof...(Argument) <= 1);
        info.methods.push_back({std::move(name), [method](const Data& data, Reader& reader) {
                                    if (sizeof...(Argument) == 0 && !data.IsNull()) data.Fail("expected no argument");
                                    return Bind(method, data, reader);
                                }});
        return *this;
    }

private:
    template <class Result, class Class>
    static std::function<void(Object&)> Bind(Result (Class::*method)(), const Data&, Reader&) {
        return [method](Object& target) { (static_cast<T&>(target).*method)(); };
    }
    template <class Result, class Class, class Argument>
    static std::function<void(Object&)> Bind(Result (Class::*method)(Argument), const Data& data, Reader& reader) {
        using Plain = std::decay_t<Argument>;
        std::conditional_t<std::is_same_v<Plain, std::string_view>, std::string, Plain> value{};
        ReadValue(value, data, reader);
        return [method, value](Object& target) { (static_cast<T&>(target).*method)(value); };
    }

    TypeInfo& info;
};

/// The classes and enumerations that content can name. A name in content is the class's own, with as many of its
/// namespaces in front as it takes to be unique: `Light`, `Classic.PlayerCtrl`.
class TypeRegistry {
public:
    /// Registers a component, an asset or a record.
    template <class T>
    TypeBuilder<T> Add() {
        TypeInfo info{typeid(T), TypeInfo::Kind::Record, {&Read<T>, &Copy<T>}};
        if constexpr (std::is_base_of_v<Object, T>) {
            info.kind = std::is_base_of_v<Component, T> ? TypeInfo::Kind::Component : TypeInfo::Kind::Asset;
            info.makeObject = []() -> Object* { return new T(); };
        } else {
            info.makeRecord = []() -> Record* { return new T(); };
        }
        return TypeBuilder<T>(Insert(std::move(info)));
    }
    /// Needed only for an enumeration that content names in an `AnyEnum`.
    template <DescribedEnum E>
    void AddEnum() {
        Insert(EnumInfoOf<E>());
    }

    const TypeInfo* Find(std::type_index type) const;
    /// Throws when the class is not registered.
    const TypeInfo& Of(std::type_index type) const;
    const TypeInfo* ForExtension(std::string_view extension) const;
    /// These two fail at `where` when the name is unknown or ambiguous.
    const TypeInfo& Named(std::string_view name, TypeInfo::Kind kind, const Data& where) const;
    const EnumInfo& EnumNamed(std::string_view name, const Data& where) const;

private:
    template <class T>
    static void Read(void* object, const Data& data, Reader& reader) {
        if constexpr (SelfReading<T>) {
            static_cast<T*>(object)->ReadContent(data, reader);
        } else {
            ReadFields(*static_cast<T*>(object), data, reader);
        }
    }
    template <class T>
    static void Copy(const void* from, void* to, const Remap& remap) {
        FieldList::Of(*static_cast<const T*>(from)).Copy(from, to, remap);
    }

    TypeInfo& Insert(TypeInfo info);
    void Insert(const EnumInfo& info);

    std::deque<TypeInfo> types;
    std::unordered_map<std::type_index, TypeInfo*> byType;
    /// Both hold each entry under every name that it answers to.
    std::unordered_multimap<std::string, const TypeInfo*> byName;
    std::unordered_multimap<std::string, const EnumInfo*> enumsByName;
};

/// This run's registry.
TypeRegistry& Types();

}  // namespace engine
