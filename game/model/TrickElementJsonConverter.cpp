// Trick elements are stored without a type tag other than their own "Type"
// member, which the writer puts last. Rather than reading each element twice
// (find "Type", then read), the converter reads every member any kind has
// into one pending record as it passes, and builds the kind at the end. A
// value of the wrong type is only an error when the kind has that member:
// other kinds' members are ignored, whatever they hold.
#include "game/model/ProfileReading.h"
#include "game/model/ProfileSerializer.h"
#include "game/tricks/DisplayNames.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <vector>

namespace Game::Model {

namespace {

enum Member : std::size_t { Trick, Turns, Grabs, Sliding, IsFromFace, Score, Place, MemberCount };

constexpr std::array<std::string_view, MemberCount> c_names{"Trick",      "Turns", "Grabs", "Sliding",
                                                            "IsFromFace", "Score", "Place"};

struct Pending {
    int Trick = 0;
    int Turns = 0;
    std::vector<Tricks::GrabTypes> Grabs;
    int Sliding = 0;
    bool IsFromFace = false;
    int Score = 0;
    std::optional<std::string> Place;
    std::array<bool, MemberCount> Present{};
    /// The fault of the last occurrence of a member, if reading it failed.
    /// Faults are rare and this record is made for every element of a heavy
    /// profile: a list that stays empty costs nothing, where one slot per
    /// member cost a cleared kilobyte each time.
    std::vector<std::pair<Member, ProfileReadError>> Faults;

    const ProfileReadError* FaultOf(Member member) const
    {
        for (const auto& [which, error] : Faults) {
            if (which == member)
                return &error;
        }
        return nullptr;
    }
    void SetFault(Member member, std::optional<ProfileReadError> error)
    {
        std::erase_if(Faults, [member](const auto& entry) { return entry.first == member; });
        if (error)
            Faults.emplace_back(member, std::move(*error));
    }
};

void ReadGrabs(JsonPull& json, std::vector<Tricks::GrabTypes>& grabs)
{
    ReadList(json, grabs, [&](std::vector<Tricks::GrabTypes>& items) {
        items.push_back(static_cast<Tricks::GrabTypes>(json.ReadInt()));
    });
}

void ReadValue(JsonPull& json, Pending& pending, Member member)
{
    switch (member) {
    case Trick:
        pending.Trick = json.ReadInt();
        break;
    case Turns:
        pending.Turns = json.ReadInt();
        break;
    case Grabs:
        ReadGrabs(json, pending.Grabs);
        break;
    case Sliding:
        pending.Sliding = json.ReadInt();
        break;
    case IsFromFace:
        pending.IsFromFace = json.ReadBool();
        break;
    case Score:
        pending.Score = json.ReadInt();
        break;
    case Place:
        if (json.TryNull()) {
            pending.Place.reset();
        } else {
            std::string place;
            json.ReadString(place);
            pending.Place = std::move(place);
        }
        break;
    case MemberCount:
        break;
    }
}

// Whether the member was read cleanly; rethrows its fault when it was not.
bool Take(Pending& pending, Member member)
{
    if (const ProfileReadError* fault = pending.FaultOf(member)) {
        ProfileReadError error = *fault;
        throw error;
    }
    return pending.Present[member];
}

// A value the vocabulary has no shown name for can never be written back (the
// element's title is part of the document), so a file holding one would load
// and then fail every save of the session. It is refused here, like an unknown
// element "Type", so the store moves the file aside and falls back to the
// backup, which the game itself can never have written with such a value.
[[noreturn]] void Unsupported(const std::string& member, const std::out_of_range& error)
{
    ProfileReadError fault(ProfileReadError::Kinds::NotSupported, error.what());
    fault.PrependPath(member);
    throw fault;
}

void CheckWritable(const AirElement& air)
{
    for (std::size_t i = 0; i < air.Grabs.size(); ++i) {
        try {
            (void)Tricks::GrabExtensions::GetDisplayName(air.Grabs[i]);
        } catch (const std::out_of_range& error) {
            Unsupported("Grabs[" + std::to_string(i) + "]", error);
        }
    }
}

void CheckWritable(const SlidingElement& sliding)
{
    try {
        (void)Tricks::RailSlidingTypeExtensions::GetDisplayName(sliding.Sliding, sliding.IsFromFace);
    } catch (const std::out_of_range& error) {
        Unsupported("Sliding", error);
    }
}

void Fill(Pending& pending, TrickElement& element)
{
    if (Take(pending, Score))
        element.Score = pending.Score;
    if (Take(pending, Place))
        element.Place = std::move(pending.Place);
}

} // namespace

std::unique_ptr<TrickElement> TrickElementJsonConverter::Read(JsonPull& json)
{
    json.BeginObject("expected a trick element object");
    Pending pending;
    std::optional<int> type;
    std::string_view name;
    while (json.NextMember(name)) {
        if (name == "Type") {
            try {
                type = json.ReadInt(); // the last one wins, as for any member
            } catch (ProfileReadError& error) {
                error.PrependPath("Type");
                throw;
            }
            continue;
        }
        Member member = MemberCount;
        for (std::size_t i = 0; i < MemberCount; ++i) {
            if (c_names[i] == name) {
                member = static_cast<Member>(i);
                break;
            }
        }
        if (member == MemberCount) {
            json.Skip();
            continue;
        }
        const std::size_t start = json.Position();
        try {
            ReadValue(json, pending, member);
            pending.Present[member] = true;
            if (!pending.Faults.empty())
                pending.SetFault(member, std::nullopt);
        } catch (ProfileReadError& error) {
            if (error.Kind() == ProfileReadError::Kinds::Malformed) {
                throw; // not JSON at all: nothing after it can be read
            }
            error.PrependPath(std::string(c_names[member]));
            pending.SetFault(member, error);
            json.Seek(start);
            json.Skip();
        }
    }
    if (!type) {
        throw ProfileReadError(ProfileReadError::Kinds::MissingElementType, "a trick element has no \"Type\" member");
    }
    switch (*type) {
    case 1: {
        auto air = std::make_unique<AirElement>();
        if (Take(pending, Trick))
            air->Trick = static_cast<Tricks::TrickTypes>(pending.Trick);
        if (Take(pending, Turns))
            air->Turns = pending.Turns;
        if (Take(pending, Grabs))
            air->Grabs = std::move(pending.Grabs);
        Fill(pending, *air);
        CheckWritable(*air);
        return air;
    }
    case 2: {
        auto sliding = std::make_unique<SlidingElement>();
        if (Take(pending, Sliding))
            sliding->Sliding = static_cast<Tricks::RailSlidingTypes>(pending.Sliding);
        if (Take(pending, IsFromFace))
            sliding->IsFromFace = pending.IsFromFace;
        Fill(pending, *sliding);
        CheckWritable(*sliding);
        return sliding;
    }
    case 3: {
        auto sw = std::make_unique<SwitchElement>();
        Fill(pending, *sw);
        return sw;
    }
    default:
        throw ProfileReadError(ProfileReadError::Kinds::NotSupported,
                               "TrickElementType (" + std::to_string(*type) + ") doesn't support");
    }
}

} // namespace Game::Model
