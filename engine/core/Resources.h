#pragma once
// Resources — the store of data assets, templates (prefabs) and text files
// addressed by resource path, like "CoinSettings", "CoreSettings/GameUISettings"
// or "Prefabs/SoundManager". A path names a file below the assets folder:
//   PATH.json  a data asset ({"type": "CoinSettings", ...fields}; "type" may
//              be left out where the loader knows what it wants) or a
//              template ({"objects": [...]}, see SceneFile.h);
//   PATH.txt, PATH.json or PATH  a text resource (LoadText).
//
// Each path is loaded once: every Load of it, and every reference to it in a
// data file, gets the same shared, mutable instance (the rider's settings
// asset holds live state). Assets get Awake and OnEnable once loaded, and
// OnDisable and OnDestroy when unloaded (see Asset.h). Missing files give nullptr; a broken file throws
// DataError naming the file and the field. Paths that would leave the
// assets folder ("..", absolute paths) are refused.
//
// Templates live in the current World and are reloaded when it changes.
//
// Main thread only.
#include "engine/core/data/DataError.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace Engine::Core {

class GameObject;
class Object;

class Resources {
public:
    // --- Where the files are ----------------------------------------------------
    /// Sets the assets folder (resource paths start there; scenes are in its scenes/).
    static void SetAssetsDir(std::string dir);
    /// The assets folder; defaults to the source tree's assets/.
    static const std::string& AssetsDir();
    /// The file a resource path stands for with an extension ("" when the path is refused).
    static std::string FileOf(const std::string& path, const std::string& extension);
    /// Why a resource path is refused, or nullopt when it is fine.
    static std::optional<std::string> CheckPath(const std::string& path);
    /// The file name as shown in messages: relative to the assets folder's parent ("assets/X.json").
    static std::string DisplayName(const std::string& file);

    // --- Reading files -------------------------------------------------------------
    /// How asset files are read. On Android the assets are inside the package,
    /// where plain file access cannot reach, so the platform layer installs
    /// a reader through SDL; the default reads the file system.
    struct FileReader {
        std::function<bool(const std::string& file)> Exists;
        /// The whole file, or nullopt with the reason in `error` ("not a regular file").
        std::function<std::optional<std::string>(const std::string& file, std::string& error)> Read;
    };
    /// Replaces the file reader (empty members restore the default).
    static void SetFileReader(FileReader reader);
    /// Whether an asset file exists (anything but a folder: reading a FIFO or
    /// device then says what it is rather than the file seeming missing).
    static bool FileExists(const std::string& file);
    /// An asset file's whole text without a UTF-8 byte-order mark; nullopt when
    /// unreadable, with the reason in `error` when given.
    static std::optional<std::string> ReadFile(const std::string& file, std::string* error = nullptr);

    // --- Loading ---------------------------------------------------------------------
    /// The asset (or, with T = GameObject, the template) at path; nullptr when
    /// there is none or it is of another type. Throws DataError for broken files.
    template <class T>
    static T* Load(const std::string& path);
    /// The data asset at path; nullptr when missing. With `wanted`, a file
    /// without "type" is read as that type.
    static Object* LoadAsset(const std::string& path, const std::type_info* wanted = nullptr);
    /// The template at path; nullptr when missing.
    static GameObject* LoadTemplate(const std::string& path);
    /// The text of a text resource; nullopt when missing.
    static std::optional<std::string> LoadText(const std::string& path);

    // --- Loaded assets ---------------------------------------------------------------------
    /// The first loaded (and not destroyed) asset of type T, in load order, or nullptr.
    template <class T>
    static T* FindFirstLoaded();
    /// Every loaded asset, in load order.
    static std::vector<Object*> LoadedAssets();
    /// Destroys every asset (OnDisable, OnDestroy) and forgets the templates.
    static void UnloadAll();
};

/// Resolves references in data files through Resources; a document with
/// objects of its own adds them by overriding FindObject.
class ResourceResolver : public ReferenceResolver {
public:
    GameObject* FindObject(const std::string& id) override;
    GameObject& LoadTemplate(const std::string& path, ReadContext& context) override;
    Object& LoadAsset(const std::string& path, const std::type_info& wanted, ReadContext& context) override;
};

// --- Template members -------------------------------------------------------------

template <class T>
T* Resources::Load(const std::string& path)
{
    if constexpr (std::is_same_v<T, GameObject>) {
        return LoadTemplate(path);
    } else {
        return dynamic_cast<T*>(LoadAsset(path, &typeid(T)));
    }
}

template <class T>
T* Resources::FindFirstLoaded()
{
    for (Object* asset : LoadedAssets()) {
        if (T* typed = dynamic_cast<T*>(asset)) {
            return typed;
        }
    }
    return nullptr;
}

} // namespace Engine::Core
