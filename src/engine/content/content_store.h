/*
 * Holds the loaded objects and the tables to find them by; the pointers in `byId` and `scenes` are
 * good only while `owned` keeps the objects.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace engine {

/// Owns what the loader made.
struct ContentStore {
    std::vector<std::unique_ptr<Object>> owned;
    std::map<std::string, Object*, std::less<>> byId;
    std::map<std::string, Object*, std::less<>> scenes;
    std::map<std::string, std::string, std::less<>> editions;
    std::vector<std::string> layers{"Default"};
    bool hasProject = false;
};

}  // namespace engine
