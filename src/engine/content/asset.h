#pragma once

#include <filesystem>

#include "engine/content/fields.h"

namespace engine {

/// Base of data assets. The content owns them for the whole run; all who refer to one share it.
class Asset : public Object {
public:
    /// The last piece of the id.
    const std::string& Name() const override { return name; }
    /// Its path in the content folder, without the extension; empty for an asset written in place.
    const std::string& Id() const { return id; }

protected:
    /// Runs at start-up, once every field of all content is set; the assets that this one refers to come first.
    /// An exception is reported as a fault in this asset's file.
    virtual void OnLoaded() {}
    /// The file behind an asset that is a picture or a sound.
    const std::filesystem::path& File() const { return file; }

private:
    friend class ContentLoader;

    std::string id;
    std::string name;
    std::filesystem::path file;
};

}  // namespace engine
