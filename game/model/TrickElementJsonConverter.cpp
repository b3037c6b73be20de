// Trick elements are stored without a type tag other than their own "Type"
// member, which the writer puts last. The converter therefore notes where
// each member's value starts, finds "Type", builds that kind and only then
// reads the members it has.
#include "game/model/JsonPull.h"
#include "game/model/ProfileSerializer.h"

#include <vector>

namespace Game::Data {

namespace {

struct MemberAt {
    std::string Name;
    std::size_t Position;
};

void ReadBase(JsonPull& json, TrickElement& element, std::string_view name)
{
    if (name == "Score") {
        element.Score = json.ReadInt();
    } else if (name == "Place") {
        if (json.TryNull()) {
            element.Place.reset();
        } else {
            std::string place;
            json.ReadString(place);
            element.Place = std::move(place);
        }
    }
}

void ReadMember(JsonPull& json, int type, TrickElement& element, std::string_view name)
{
    if (type == 1) {
        auto* air = static_cast<AirElement*>(&element);
        if (name == "Trick") {
            air->Trick = static_cast<Tricks::TrickTypes>(json.ReadInt());
            return;
        }
        if (name == "Turns") {
            air->Turns = json.ReadInt();
            return;
        }
        if (name == "Grabs") {
            air->Grabs.clear();
            if (json.TryNull()) {
                return;
            }
            json.BeginArray();
            std::size_t index = 0;
            while (json.NextItem()) {
                try {
                    air->Grabs.push_back(static_cast<Tricks::GrabTypes>(json.ReadInt()));
                } catch (ProfileReadError& error) {
                    error.PrependPath("[" + std::to_string(index) + "]");
                    throw;
                }
                ++index;
            }
            return;
        }
    } else if (type == 2) {
        auto* sliding = static_cast<SlidingElement*>(&element);
        if (name == "Sliding") {
            sliding->Sliding = static_cast<Tricks::RailSlidingTypes>(json.ReadInt());
            return;
        }
        if (name == "IsFromFace") {
            sliding->IsFromFace = json.ReadBool();
            return;
        }
    }
    ReadBase(json, element, name);
}

} // namespace

std::unique_ptr<TrickElement> TrickElementJsonConverter::Read(JsonPull& json)
{
    json.BeginObject("expected a trick element object");
    // Small and reused: an element has seven members or so.
    // Reused, so reading an element allocates nothing but the element; the
    // names are short enough to live inside the strings.
    thread_local std::vector<MemberAt> members;
    std::size_t count = 0;
    std::optional<std::size_t> typeAt;
    std::string_view name;
    while (json.NextMember(name)) {
        if (name == "Type") {
            typeAt = json.Position(); // the last one wins, as for any member
        }
        if (count == members.size()) {
            members.emplace_back();
        }
        members[count].Name.assign(name);
        members[count].Position = json.Position();
        ++count;
        json.Skip();
    }
    const std::size_t end = json.Position();
    if (!typeAt) {
        throw ProfileReadError(ProfileReadError::Kinds::MissingElementType,
                               "a trick element has no \"Type\" member");
    }
    json.Seek(*typeAt);
    int type = 0;
    try {
        type = json.ReadInt();
    } catch (ProfileReadError& error) {
        error.PrependPath("Type");
        throw;
    }
    std::unique_ptr<TrickElement> element;
    switch (type) {
    case 1: element = std::make_unique<AirElement>(); break;
    case 2: element = std::make_unique<SlidingElement>(); break;
    case 3: element = std::make_unique<SwitchElement>(); break;
    default:
        throw ProfileReadError(ProfileReadError::Kinds::NotSupported,
                               "TrickElementType (" + std::to_string(type) + ") doesn't support");
    }
    for (std::size_t i = 0; i < count; ++i) {
        const MemberAt& member = members[i];
        json.Seek(member.Position);
        try {
            ReadMember(json, type, *element, member.Name);
        } catch (ProfileReadError& error) {
            error.PrependPath(member.Name);
            throw;
        }
    }
    json.SeekAfterValue(end);
    return element;
}

} // namespace Game::Data
