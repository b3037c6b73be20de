/*
 * Dresses a rider by turning item subtypes into slot numbers or prints. Hats, glasses and
 * backpacks go through ShowSlots, which switches every slot object of the category on or off.
 * Vests, boots and boards go through Print, which looks each item up in the catalogue, finds the
 * named part below the decorator and swaps its main texture. The catalogue and the textures are
 * held in static weak pointers, so decorators share them and they are freed with their last user.
 */
#include "game/player/PlayerDecorator.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/texture/Texture2D.h"

#include <map>
#include <stdexcept>

namespace Game::Player {

using Engine::Core::GameObject;
using Game::Model::AssetSubTypes;
using Game::Model::AssetTypes;

namespace {

int Value(AssetSubTypes s) { return static_cast<int>(s); }

// Bounds are inclusive. Print skips an item outside the range of its part and GetObject reports it
// as unsupported, so a new subtype number must be covered here as well as in the catalogue.
bool VestRange(int v) { return (v >= 30 && v <= 39) || (v >= 301 && v <= 305); }
bool BootsRange(int v) { return v >= 40 && v <= 42; }
bool BoardRange(int v) { return v >= 50 && v <= 53; }

std::function<const Game::Model::PlayerModel*()>& ProfileSource()
{
    // A function-local static is built on first use, so a source can be installed even during
    // static initialisation. Until then the function is empty and must be tested before it is
    // called.
    static std::function<const Game::Model::PlayerModel*()> source;
    return source;
}

std::string NotFound(AssetSubTypes s)
{
    return "Asset type " + Game::Tricks::EnumName(s) + " doesn't found at settings. Please check DEV/PlayerAssets";
}

// Prints are shared by every rider that wears them.
std::shared_ptr<Engine::Render::TextureSource> LoadPrint(const std::string& path)
{
    // Weak entries do not keep a texture alive; once its last user lets go, the next request loads
    // it again.
    static std::map<std::string, std::weak_ptr<Engine::Render::Texture2D>> loaded;
    // For a new path operator[] inserts an empty entry, whose lock gives null and leads on to the
    // load.
    if (auto found = loaded[path].lock())
        return found;
    if (const auto refused = Engine::Core::Resources::CheckPath(path))
        throw std::runtime_error("texture \"" + path + "\": " + *refused);
    auto texture = Engine::Render::Texture2D::Load(Engine::Core::Resources::FileOf(path, ".png"));
    // Stored only after a successful load, so a print that failed is tried again next time.
    loaded[path] = texture;
    return texture;
}

} // namespace

// Joins two number blocks into one run of slots: 10 to 19 become 0 to 9, and 101 to 111 become 10
// to 20. Subtype 105 gives 105 - 101 + 10 = 14. The highest result must stay below c_hatSlots,
// because GetObject indexes the array without a further check.
int HatSlot(AssetSubTypes s)
{
    const int v = Value(s);
    if (v >= 10 && v <= 19)
        return v - 10;
    if (v >= 101 && v <= 111)
        return v - 101 + 10;
    return -1;
}

int GlassesSlot(AssetSubTypes s)
{
    const int v = Value(s);
    return v >= 20 && v <= 26 ? v - 20 : -1;
}

// Works like the hats: 60 to 69 become 0 to 9 and 600 to 605 become 10 to 15, so 603 lands in slot
// 13.
int BackpackSlot(AssetSubTypes s)
{
    const int v = Value(s);
    if (v >= 60 && v <= 69)
        return v - 60;
    if (v >= 600 && v <= 605)
        return v - 600 + 10;
    return -1;
}

const Game::Model::PlayerAssets& PlayerDecorator::Assets()
{
    if (!_assets) {
        // Shared by all decorators: the first one loads the file, and later ones reuse that
        // catalogue while at least one owner is left.
        static std::weak_ptr<const Game::Model::PlayerAssets> shipped;
        _assets = shipped.lock();
        if (!_assets) {
            _assets = std::make_shared<const Game::Model::PlayerAssets>(Game::Model::PlayerAssets::Load(
                Game::Model::PlayerAssets::ShippedFile(Engine::Core::Resources::AssetsDir())));
            shipped = _assets;
        }
    }
    return *_assets;
}

void PlayerDecorator::SetAssets(std::shared_ptr<const Game::Model::PlayerAssets> assets)
{
    // Passing null drops the current catalogue, and the next Assets call goes back to the shipped
    // one. The outfit on show does not change until the next UpdateStyle.
    _assets = std::move(assets);
}

void PlayerDecorator::SetProfileSource(std::function<const Game::Model::PlayerModel*()> source)
{
    ProfileSource() = std::move(source);
}

void PlayerDecorator::UpdateStyle()
{
    // The inner call fetches the stored function and the second pair of brackets runs it. A
    // missing source and a source that returns null both end in the warning, with the outfit left
    // as it was.
    const Game::Model::PlayerModel* profile = ProfileSource() ? ProfileSource()() : nullptr;
    if (profile == nullptr) {
        Engine::Core::Log::Warning("(playerDecorator) no profile to dress from");
        return;
    }
    UpdateStyle(profile->AssetsDressed);
}

// The slot categories never consult the catalogue, but Print checks every worn item whatever its
// category. An unknown hat therefore throws in the vest step, after the hats, glasses and
// backpacks have already changed and before boots and boards are reached.
void PlayerDecorator::UpdateStyle(const Worn& dressed)
{
    UpdateStyle_Hats(dressed);
    UpdateStyle_Glasses(dressed);
    UpdateStyle_Backpacks(dressed);
    UpdateStyle_Vests(dressed);
    UpdateStyle_Boots(dressed);
    UpdateStyle_Boards(dressed);
}

void PlayerDecorator::UpdateStyle(const Game::Model::PlayerAsset& asset)
{
    // In the slot categories a list of one hides every other object of that category.
    const Worn one{asset.Subtype};
    switch (asset.Type) {
    case AssetTypes::Hat:
        UpdateStyle_Hats(one);
        break;
    case AssetTypes::Glasses:
        UpdateStyle_Glasses(one);
        break;
    case AssetTypes::Backpacks:
        UpdateStyle_Backpacks(one);
        break;
    case AssetTypes::Vest:
        UpdateStyle_Vests(one);
        break;
    case AssetTypes::Boots:
        UpdateStyle_Boots(one);
        break;
    case AssetTypes::Board:
        UpdateStyle_Boards(one);
        break;
    case AssetTypes::_Unknown:
        break;
    }
}

template <std::size_t N>
void PlayerDecorator::ShowSlots(const std::array<Engine::Core::Handle<GameObject>, N>& slots, const Worn& dressed,
                                int (*slotOf)(AssetSubTypes))
{
    // Collects first and applies afterwards, so each slot object is set once and duplicates do no
    // harm. Items of other categories map to -1 and are ignored, which lets callers pass the whole
    // outfit; an empty list hides everything.
    std::array<bool, N> worn{};
    for (const AssetSubTypes s : dressed) {
        const int slot = slotOf(s);
        if (slot >= 0 && static_cast<std::size_t>(slot) < N)
            worn[static_cast<std::size_t>(slot)] = true;
    }
    for (std::size_t i = 0; i < N; ++i)
        if (GameObject* object = slots[i].Get())
            object->SetActive(worn[i]);
}

void PlayerDecorator::UpdateStyle_Hats(const Worn& dressed) { ShowSlots(_hats, dressed, &HatSlot); }
void PlayerDecorator::UpdateStyle_Glasses(const Worn& dressed) { ShowSlots(_glasses, dressed, &GlassesSlot); }
void PlayerDecorator::UpdateStyle_Backpacks(const Worn& dressed) { ShowSlots(_backpacks, dressed, &BackpackSlot); }

void PlayerDecorator::Print(const std::string& part, const Worn& dressed, bool (*inRange)(int))
{
    for (const AssetSubTypes s : dressed) {
        const Game::Model::PlayerAsset* asset = Assets().Get(s);
        if (asset == nullptr)
            throw std::runtime_error(NotFound(s));
        // Items without a texture leave the present print on. If two items of one category are
        // worn, the later one in the list wins.
        if (!inRange(Value(s)) || !asset->texture)
            continue;
        Engine::Render::MeshRenderer* renderer = Renderer(part);
        if (renderer == nullptr)
            continue;
        try {
            renderer->SetMainTexture(LoadPrint(*asset->texture));
        } catch (const std::runtime_error& error) {
            // A missing print leaves the old one on: a wrong colour, not a crash.
            Engine::Core::Log::Error("(playerDecorator) " + Game::Tricks::EnumName(s) + ": " + error.what());
        }
    }
}

void PlayerDecorator::UpdateStyle_Vests(const Worn& dressed) { Print(_vest, dressed, &VestRange); }

void PlayerDecorator::UpdateStyle_Boots(const Worn& dressed)
{
    Print(_bootLeft, dressed, &BootsRange);
    Print(_bootRight, dressed, &BootsRange);
}

void PlayerDecorator::UpdateStyle_Boards(const Worn& dressed) { Print(_board, dressed, &BoardRange); }

// Finds the shallowest object with this name; among equals in depth, the one reached first wins.
GameObject* PlayerDecorator::Part(const std::string& part) const
{
    if (part.empty())
        return nullptr;
    // Breadth-first below the decorator: the model's nodes are near the top.
    std::vector<Engine::Core::Transform*> queue{&GetTransform()};
    // Goes by index because push_back may reallocate the queue and invalidate iterators. Index 0
    // is the decorator's own object, which is never matched.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        if (i > 0 && queue[i]->GetGameObject().Name() == part)
            return &queue[i]->GetGameObject();
        for (std::size_t c = 0; c < queue[i]->ChildCount(); ++c)
            queue.push_back(&queue[i]->GetChild(c));
    }
    return nullptr;
}

Engine::Render::MeshRenderer* PlayerDecorator::Renderer(const std::string& part) const
{
    GameObject* object = Part(part);
    return object != nullptr ? object->GetComponent<Engine::Render::MeshRenderer>() : nullptr;
}

GameObject* PlayerDecorator::GetObject(AssetSubTypes subType)
{
    const Game::Model::PlayerAsset* asset = Assets().Get(subType);
    const std::string name = Game::Tricks::EnumName(subType);
    auto unsupported = [&](const char* where) -> GameObject* {
        Engine::Core::Log::Error(std::string("(playerDecorator::") + where + ") " + name + " doesn't supported");
        return nullptr;
    };
    if (asset == nullptr)
        return unsupported("GetObject");
    switch (asset->Type) {
    case AssetTypes::Hat: {
        const int slot = HatSlot(subType);
        // A slot the model left empty also gives nullptr here, but without a logged error.
        return slot < 0 ? unsupported("GetObjectHat") : _hats[static_cast<std::size_t>(slot)].Get();
    }
    case AssetTypes::Glasses: {
        const int slot = GlassesSlot(subType);
        return slot < 0 ? unsupported("GetObjectGlass") : _glasses[static_cast<std::size_t>(slot)].Get();
    }
    case AssetTypes::Vest:
        return VestRange(Value(subType)) ? Part(_vest) : unsupported("GetObjectVest");
    case AssetTypes::Boots:
        return BootsRange(Value(subType)) ? Part(_bootLeft) : unsupported("GetObjectBoots");
    case AssetTypes::Board:
        return BoardRange(Value(subType)) ? Part(_board) : unsupported("GetObjectBoard");
    case AssetTypes::Backpacks: {
        if (subType == AssetSubTypes::NoBackpack)
            return nullptr;
        const int slot = BackpackSlot(subType);
        // Slot 0 is refused too, so subtype 60 can be shown by ShowSlots but not fetched here.
        return slot < 1 ? unsupported("GetObjectBackpack") : _backpacks[static_cast<std::size_t>(slot)].Get();
    }
    case AssetTypes::_Unknown:
        break;
    }
    return unsupported("GetObject");
}

// Bonuses add up rather than multiply: items of 1.2 and 1.1 give 1 + 0.2 + 0.1 = 1.3, not 1.32.
// The break counts an item listed twice only once, and worn items the catalogue lacks add nothing
// instead of throwing.
float PlayerDecorator::GetScoreMultiplyTotal(const Worn& dressed)
{
    float total = 1.0f;
    for (const Game::Model::PlayerAsset& asset : Assets().assets)
        for (const AssetSubTypes s : dressed)
            if (asset.Subtype == s) {
                total += asset.ScoreMultiplier - 1.0f;
                break;
            }
    return total;
}

// Points the slots of a cloned decorator at the cloned objects. The printed parts need no such
// step, as they are kept as names and searched for below the decorator on each use.
void PlayerDecorator::RemapReferences(const Engine::Core::CloneMap& copies)
{
    // The slots are set through setters, which the registry does not remap.
    for (auto& slot : _hats)
        slot = copies.Remap(slot);
    for (auto& slot : _glasses)
        slot = copies.Remap(slot);
    for (auto& slot : _backpacks)
        slot = copies.Remap(slot);
}

void PlayerDecorator::Register(Engine::Core::TypeRegistry& types)
{
    auto builder = types.Component<PlayerDecorator>("PlayerDecorator");
    // The position in the list is the slot index, so the order must match HatSlot: subtype 105
    // gives slot 14, which scenes call "hat_15". Backpack keys below count from 0 instead, so slot
    // 13 is "backpack_13".
    static const char* const hats[c_hatSlots] = {"hatBeanie", "hatHair", "hat_3",  "hat_4",  "hat_5",  "hat_6",
                                                 "hat_7",     "hat_8",   "hat_9",  "hat_10", "hat_11", "hat_12",
                                                 "hat_13",    "hat_14",  "hat_15", "hat_16", "hat_17", "hat_18",
                                                 "hat_19",    "hat_20",  "hat_21"};
    static const char* const glasses[c_glassesSlots] = {"glassesRed", "glassesGray", "glasses_3", "glasses_4",
                                                        "glasses_5",  "glasses_6",   "glasses_7"};
    using Slot = Engine::Core::Handle<GameObject>;
    // The index is captured by value because the setters run after this loop has ended.
    for (std::size_t i = 0; i < c_hatSlots; ++i)
        builder.Setter<Slot>(hats[i], [i](PlayerDecorator& d, Slot slot) { d._hats[i] = slot; });
    for (std::size_t i = 0; i < c_glassesSlots; ++i)
        builder.Setter<Slot>(glasses[i], [i](PlayerDecorator& d, Slot slot) { d._glasses[i] = slot; });
    for (std::size_t i = 0; i < c_backpackSlots; ++i)
        builder.Setter<Slot>("backpack_" + std::to_string(i),
                             [i](PlayerDecorator& d, Slot slot) { d._backpacks[i] = slot; });
    builder.Field("vest", &PlayerDecorator::_vest)
        .Field("bootLeft", &PlayerDecorator::_bootLeft)
        .Field("bootRight", &PlayerDecorator::_bootRight)
        .Field("board", &PlayerDecorator::_board);
}

} // namespace Game::Player
