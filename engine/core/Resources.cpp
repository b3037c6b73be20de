/*
 * Turns resource paths into shared data assets, templates and text. A path is checked, mapped to a
 * file, read through the replaceable reader and, for assets and templates, parsed; the document's
 * shape tells those two apart. Both are cached in ResourceState, so a path is not loaded again
 * until its object is destroyed or UnloadAll runs. References inside a document come back in
 * through ResourceResolver, which makes loading recursive, so the order in which the caches are
 * updated matters.
 */
#include "engine/core/Resources.h"

#include "engine/core/Asset.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/SceneFile.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/core/data/FileSystem.h"
#include "engine/files/RegularFile.h"

#include <algorithm>
#include <filesystem>

namespace Engine::Core {
namespace {

namespace fs = std::filesystem;

// OtherKind means the file is there but holds a template where an asset was wanted, or the
// reverse, which lets FailReference word the two failures differently.
enum class Found { Yes, Missing, OtherKind };

struct AssetEntry {
    std::string Path;
    std::unique_ptr<Object> Asset;
};

bool DefaultExists(const std::string& file) { return FileSystem::Exists(file) && !FileSystem::IsDirectory(file); }

std::optional<std::string> DefaultRead(const std::string& file, std::string& error)
{
    return Files::ReadWhole(file, Files::c_dataFileLimit, error);
}

struct ResourceState {
    std::string assetsDir = GLACEMUT_ASSETS_DIR;
    Resources::FileReader reader{&DefaultExists, &DefaultRead};
    std::vector<AssetEntry> assets; // load order
    // Holds positions in assets, so it must be rebuilt after every erase from that list.
    std::unordered_map<std::string, std::size_t> assetIndex;
    // Handles do not own their targets: once a template is destroyed its entry reads absent and
    // FindTemplate builds it again.
    std::unordered_map<std::string, Handle<GameObject>> templates;
    std::vector<std::string> loadingTemplates; // to catch a template that contains itself
    // Destroyed assets whose memory must outlive stray raw pointers until UnloadAll.
    std::vector<std::unique_ptr<Object>> destroyed;
};

ResourceState& State()
{
    static ResourceState state;
    return state;
}

// A resource document is either a data asset ({"type": ...}) or a template ({"objects": [...]}).
bool IsTemplateDocument(const Json& document) { return document.is_object() && document.contains("objects"); }

// Gives nullopt for a refused path or a missing file, but throws DataError when the file exists
// and cannot be read. On success, file holds the display name for use in messages, no longer the
// real path.
std::optional<JsonDocument> ReadDocument(const std::string& path, std::string& file)
{
    file = Resources::FileOf(path, ".json");
    if (file.empty() || !Resources::FileExists(file)) {
        return std::nullopt;
    }
    const std::string shown = Resources::DisplayName(file);
    std::string problem;
    std::optional<std::string> text = Resources::ReadFile(file, &problem);
    if (!text) {
        throw DataError(shown, "", problem);
    }
    file = shown;
    return ParseJson(shown, std::move(*text));
}

Object* Cached(ResourceState& state, const std::string& path)
{
    const auto it = state.assetIndex.find(path);
    if (it == state.assetIndex.end()) {
        return nullptr;
    }
    AssetEntry& entry = state.assets[it->second];
    if (!entry.Asset->IsDestroyed()) {
        return entry.Asset.get();
    }
    // Destroyed by the game: the next load of the path makes a new instance.
    state.destroyed.push_back(std::move(entry.Asset));
    state.assets.erase(state.assets.begin() + static_cast<std::ptrdiff_t>(it->second));
    // Entries behind the erased one moved down: with A, B, C loaded and B destroyed, C goes from
    // position 2 to 1.
    state.assetIndex.clear();
    for (std::size_t i = 0; i < state.assets.size(); ++i) {
        state.assetIndex[state.assets[i].Path] = i;
    }
    return nullptr;
}

// Yes can come with a null result, when the asset destroyed itself while starting, so callers test
// the pointer.
Found FindAsset(const std::string& path, const std::type_info* wanted, Object*& result)
{
    ResourceState& state = State();
    result = Cached(state, path);
    if (result != nullptr) {
        return Found::Yes;
    }
    std::string file;
    const std::optional<JsonDocument> parsed = ReadDocument(path, file);
    if (!parsed) {
        return Found::Missing;
    }
    const Json* document = &parsed->Root();
    if (IsTemplateDocument(*document)) {
        return Found::OtherKind;
    }
    ReadContext context(file, nullptr);
    if (!document->is_object()) {
        context.Expected("an object of fields", *document);
    }
    // Each branch that finds no usable type ends in context.Fail, which does not return, so Create
    // below has a valid type.
    const TypeInfo* type = nullptr;
    const Json* typeMember = document->find("type");
    // The file's own "type" takes priority; the caller's type is used only when that member is
    // absent.
    if (typeMember != nullptr) {
        PathScope typeScope(context, "type");
        if (!typeMember->is_string()) {
            context.Expected("a data-asset type name", *typeMember);
        }
        const std::string typeName = typeMember->get<std::string>();
        type = TypeRegistry::Main().Find(typeName);
        if (type == nullptr || type->Kind() != TypeKind::Asset) {
            context.Fail(type == nullptr ? "unknown data-asset type \"" + typeName + "\""
                                         : "\"" + typeName + "\" is not a data-asset type");
        }
    } else if (wanted != nullptr) {
        type = TypeRegistry::Main().Find(std::type_index(*wanted));
        if (type == nullptr || type->Kind() != TypeKind::Asset) {
            context.Fail("internal: " + Detail::DemangledTypeName(*wanted) + " is not registered as a data asset");
        }
    } else {
        context.Fail("missing \"type\" (the data asset's type) or \"objects\" (a template)");
    }

    // Listed before its fields are read, so assets that refer to each other
    // get the one shared instance instead of loading forever.
    std::unique_ptr<Object> asset = type->Create();
    // The name is the last part of the path: "items/tools/Hammer" gives "Hammer".
    asset->SetName(fs::path(path).filename().string());
    // Refers to the object itself, not to its list entry, because loads nested in the field
    // reading may grow or rearrange assets.
    Object& instance = *asset;
    state.assetIndex[path] = state.assets.size();
    state.assets.push_back({path, std::move(asset)});

    // The first context had no resolver and served only to report errors about the document;
    // reading fields needs one to load the resources they refer to.
    ResourceResolver resolver;
    ReadContext fields(file, &resolver);
    try {
        type->ReadObject(*document, type->InstanceOf(instance), fields, {"type"});
    } catch (...) {
        // Searched by address, since nested loads may have shifted the position stored above.
        const auto it = std::find_if(state.assets.begin(), state.assets.end(),
                                     [&](const AssetEntry& entry) { return entry.Asset.get() == &instance; });
        // Never started, so no hooks: freed at once, and handles taken to it
        // meanwhile (assets referring to each other) read absent.
        if (it != state.assets.end()) {
            state.assets.erase(it);
        }
        state.assetIndex.clear();
        for (std::size_t i = 0; i < state.assets.size(); ++i) {
            state.assetIndex[state.assets[i].Path] = i;
        }
        throw;
    }
    // Awake may destroy the asset (a second instance of a singleton asset).
    static_cast<Asset&>(instance).RunStart();
    result = instance.IsDestroyed() ? nullptr : &instance;
    return Found::Yes;
}

Found FindTemplate(const std::string& path, GameObject*& result)
{
    ResourceState& state = State();
    const auto cached = state.templates.find(path);
    // A stale handle tests false here, so the template is rebuilt and its entry overwritten at the
    // end.
    if (cached != state.templates.end() && cached->second) {
        result = cached->second.Get();
        return Found::Yes;
    }
    result = nullptr;
    std::string file;
    const std::optional<JsonDocument> parsed = ReadDocument(path, file);
    if (!parsed) {
        return Found::Missing;
    }
    const Json* document = &parsed->Root();
    if (!IsTemplateDocument(*document)) {
        return Found::OtherKind;
    }
    // The list works as a stack of templates being built. If A contains B and B contains A, the
    // inner request for A finds it still listed and throws instead of recursing without end.
    if (std::find(state.loadingTemplates.begin(), state.loadingTemplates.end(), path) != state.loadingTemplates.end()) {
        throw DataError(file, "", "template \"" + path + "\" contains a copy of itself");
    }
    state.loadingTemplates.push_back(path);
    try {
        result = &SceneFile::BuildTemplate(file, *document, World::Instance());
    } catch (...) {
        // Popped on failure too; otherwise a later attempt at the same path would be mistaken for
        // a cycle.
        state.loadingTemplates.pop_back();
        throw;
    }
    state.loadingTemplates.pop_back();
    // Cached only once fully built, unlike assets, so a half-built template is not handed out.
    state.templates[path] = Handle<GameObject>(result);
    return Found::Yes;
}

[[noreturn]] void FailReference(const std::string& what, const std::string& path, Found found, ReadContext& context)
{
    const std::string file = Resources::DisplayName(Resources::FileOf(path, ".json"));
    if (found == Found::OtherKind) {
        context.Fail("\"" + path + "\" (" + file + ") is not a " + what);
    }
    context.Fail("no " + what + " \"" + path + "\" (" + file + " not found)");
}

void CheckReferencePath(const std::string& path, ReadContext& context)
{
    // A refused path inside a document fails that document, whereas the direct loaders log a
    // warning and return nothing.
    if (const std::optional<std::string> why = Resources::CheckPath(path)) {
        context.Fail("resource path \"" + path + "\" refused: " + *why);
    }
}

} // namespace

void Resources::SetAssetsDir(std::string dir) { State().assetsDir = std::move(dir); }

// Each function left empty falls back to its default separately, so FileExists and ReadFile can
// call the reader without checking it.
void Resources::SetFileReader(FileReader reader)
{
    FileReader& current = State().reader;
    current.Exists = reader.Exists ? std::move(reader.Exists) : &DefaultExists;
    current.Read = reader.Read ? std::move(reader.Read) : &DefaultRead;
}

bool Resources::FileExists(const std::string& file) { return State().reader.Exists(file); }

std::optional<std::string> Resources::ReadFile(const std::string& file, std::string* error)
{
    std::string problem;
    std::optional<std::string> text = State().reader.Read(file, problem);
    if (!text && error != nullptr) {
        *error = problem.empty() ? "cannot be read" : problem;
    }
    // Strips a UTF-8 byte-order mark, so that parsers and callers see the text from its first real
    // character.
    if (text && text->starts_with("\xEF\xBB\xBF")) {
        text->erase(0, 3);
    }
    return text;
}

const std::string& Resources::AssetsDir() { return State().assetsDir; }

// Returns the reason for refusing the path, so a result that tests true means "refused" and
// nullopt means acceptable.
std::optional<std::string> Resources::CheckPath(const std::string& path)
{
    if (path.empty()) {
        return "empty path";
    }
    if (path.find('\\') != std::string::npos || path.find(':') != std::string::npos) {
        return "use '/' between folders";
    }
    if (path.front() == '/') {
        return "paths are relative to the assets folder";
    }
    std::size_t start = 0;
    // The <= catches a trailing slash: "a/" yields "a", then start equals the size 2 and the empty
    // segment is refused. For "a/b", start ends at 4, past the size 3, and the loop stops.
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view segment(path.data() + start, end - start);
        if (segment.empty() || segment == "." || segment == "..") {
            return "paths must stay inside the assets folder";
        }
        start = end + 1;
    }
    return std::nullopt;
}

std::string Resources::FileOf(const std::string& path, const std::string& extension)
{
    if (CheckPath(path)) {
        return {};
    }
    // The extension is appended, not substituted: "a.b" with ".json" becomes "a.b.json".
    return (fs::path(AssetsDir()) / (path + extension)).string();
}

// Works on the path text alone, without touching the disk. With assets in /game/assets, the file
// /game/assets/ui/a.json shows as assets/ui/a.json; a file outside /game comes back unchanged.
std::string Resources::DisplayName(const std::string& file)
{
    const fs::path assets = fs::path(AssetsDir()).lexically_normal();
    fs::path base = assets.parent_path();
    // A trailing slash leaves an empty last component, so the parent of "/game/assets/" is
    // "/game/assets" and one more step up is needed.
    if (!assets.has_filename()) {
        base = assets.parent_path().parent_path();
    }
    const fs::path relative = fs::path(file).lexically_normal().lexically_relative(base);
    return relative.empty() || relative.string().starts_with("..") ? file : relative.string();
}

Object* Resources::LoadAsset(const std::string& path, const std::type_info* wanted)
{
    if (const std::optional<std::string> why = CheckPath(path)) {
        Log::Warning("(resources) refused path \"" + path + "\": " + *why);
        return nullptr;
    }
    Object* asset = nullptr;
    // The returned Found is dropped, so a missing file and a template at this path both give
    // nullptr. Exceptions from loading pass through to the caller.
    FindAsset(path, wanted, asset);
    return asset;
}

GameObject* Resources::LoadTemplate(const std::string& path)
{
    if (const std::optional<std::string> why = CheckPath(path)) {
        Log::Warning("(resources) refused path \"" + path + "\": " + *why);
        return nullptr;
    }
    GameObject* found = nullptr;
    FindTemplate(path, found);
    return found;
}

std::optional<std::string> Resources::LoadText(const std::string& path)
{
    if (const std::optional<std::string> why = CheckPath(path)) {
        Log::Warning("(resources) refused path \"" + path + "\": " + *why);
        return std::nullopt;
    }
    // Tried in order, so "notes" prefers notes.txt to notes.json; the empty extension serves paths
    // that already carry their own. The first file that exists settles it, even if reading it then
    // fails.
    for (const char* extension : {".txt", ".json", ""}) {
        const std::string file = FileOf(path, extension);
        if (FileExists(file)) {
            return ReadFile(file);
        }
    }
    return std::nullopt;
}

std::vector<Object*> Resources::LoadedAssets()
{
    std::vector<Object*> result;
    for (const AssetEntry& entry : State().assets) {
        // A destroyed asset stays listed until its path is next requested, so it has to be skipped
        // here.
        if (!entry.Asset->IsDestroyed()) {
            result.push_back(entry.Asset.get());
        }
    }
    return result;
}

void Resources::UnloadAll()
{
    ResourceState& state = State();
    // Taken out first: an OnDisable that loads another asset must not touch
    // the list being walked.
    std::vector<AssetEntry> assets = std::move(state.assets);
    state.assets.clear();
    state.assetIndex.clear();
    for (AssetEntry& entry : assets) {
        // The local list keeps the memory of all these entries until the function returns, so a
        // hook run here can still reach an asset handled earlier in the loop.
        Asset::Destroy(static_cast<Asset&>(*entry.Asset));
    }
    // Drops only the handles; the template objects themselves are not destroyed by this.
    state.templates.clear();
    state.destroyed.clear();
}

GameObject* ResourceResolver::FindObject(const std::string&) { return nullptr; }

GameObject& ResourceResolver::LoadTemplate(const std::string& path, ReadContext& context)
{
    CheckReferencePath(path, context);
    GameObject* found = nullptr;
    Found result = Found::Missing;
    try {
        result = FindTemplate(path, found);
    } catch (const DataError& error) {
        // Reported again through the referring document's context, so the message carries both the
        // reference and the cause in the nested file.
        context.Fail("cannot load template \"" + path + "\": " + error.what());
    }
    if (found == nullptr) {
        FailReference("template", path, result, context);
    }
    return *found;
}

Object& ResourceResolver::LoadAsset(const std::string& path, const std::type_info& wanted, ReadContext& context)
{
    CheckReferencePath(path, context);
    Object* found = nullptr;
    Found result = Found::Missing;
    try {
        result = FindAsset(path, &wanted, found);
    } catch (const DataError& error) {
        context.Fail("cannot load asset \"" + path + "\": " + error.what());
    }
    // Testing the pointer rather than result also covers an asset that destroyed itself while
    // starting, so the reference returned below is never null.
    if (found == nullptr) {
        FailReference("data asset", path, result, context);
    }
    return *found;
}

} // namespace Engine::Core
