/*
 * Writes the two rider templates as JSON text, both through one function that differs only in root
 * name, root components and an optional layer. That function walks the outfit list twice: first to
 * give the decorator a reference per item, then to emit one child object per item under the same
 * id. The text is joined without escaping, so names must hold no quotes or backslashes.
 */
#include "tools/rider-content/TemplatesBuilder.h"

#include "tools/rider-content/OutfitBuilder.h"

#include <sstream>
#include <vector>

namespace RiderContent {

namespace {

/// The decorator's field for a subtype: "HatBeanie" -> "hatBeanie", "NoBackpack" -> "backpack_0".
std::string FieldOf(const std::string& subtype)
{
    // Lower-casing the first letter would give "noBackpack", so the empty slot is mapped by hand
    // to number 0 of the backpack fields.
    if (subtype == "NoBackpack")
        return "backpack_0";
    std::string field = subtype;
    // Needs a non-empty name starting with a capital A to Z: "Hat_3" becomes "hat_3".
    field[0] = static_cast<char>(field[0] - 'A' + 'a');
    return field;
}

// Expects rootComponents as comma-separated JSON objects without a trailing comma, because the
// decorator is appended after them. The layer is inserted as raw JSON; null leaves the key out.
std::string Document(const char* rootName, const std::string& rootComponents, const char* layer = nullptr)
{
    std::ostringstream o;
    std::vector<std::string> objects;
    std::ostringstream decorator;
    decorator << "{ \"type\": \"PlayerDecorator\"";
    const std::vector<OutfitModel> items = BuildOutfitModels();
    for (const OutfitModel& item : items)
        decorator << ", \"" << FieldOf(item.Name) << "\": { \"ref\": \"" << item.Name << "\" }";
    decorator
        << ", \"vest\": \"Vest\", \"bootLeft\": \"BootLeft\", \"bootRight\": \"BootRight\", \"board\": \"Board\" }";
    const std::string onLayer = layer ? std::string(", \"layer\": ") + layer : std::string();
    objects.push_back("{ \"id\": \"root\", \"name\": \"" + std::string(rootName) + "\"" + onLayer +
                      ", \"components\": [" + rootComponents + ", " + decorator.str() + "] }");
    // Every item starts inactive, and its id matches the decorator's reference above.
    for (const OutfitModel& item : items) {
        objects.push_back("{ \"id\": \"" + item.Name + "\", \"name\": \"" + item.Name +
                          "\", \"parent\": \"root\", \"active\": false, \"components\": [" +
                          "{ \"type\": \"SkinnedModel\", \"model\": \"models/outfit/" + item.Name + "\" }, " +
                          "{ \"type\": \"BoneAttachment\", \"bone\": \"" + item.Bone + "\" }] }");
        // Bobble hats get a pom-pom: a fluffy disc that always faces the camera,
        // unlit so it reads as a round ball from every side.
        if (item.Name == "HatBeanie" || item.Name == "Hat_3" || item.Name == "Hat_17") {
            // Colours repeat the hats' trim in the outfit tables, so the ball matches the band.
            const char* colour = item.Name == "Hat_3" ? "#FFF3C4" : item.Name == "Hat_17" ? "#3E2723" : "#FFFFFF";
            const float y = item.Name == "Hat_3" ? 0.26f : 0.245f;
            std::ostringstream pompon;
            // The id, such as "HatBeaniePompon", is what the disc below names as its parent.
            pompon << "{ \"id\": \"" << item.Name << "Pompon\", \"name\": \"Pompon\", \"parent\": \"" << item.Name
                   << "\", \"position\": [0, " << y << ", -0.01], \"components\": [{ \"type\": \"PomponHelper\" }] }";
            objects.push_back(pompon.str());
            objects.push_back(
                "{ \"name\": \"PomponDisc\", \"parent\": \"" + item.Name +
                "Pompon\", \"rotation\": [90, 0, 0], \"components\": [{ \"type\": \"MeshRenderer\", "
                "\"castShadows\": false, \"mesh\": { \"shape\": \"Cylinder\", \"radius\": 0.065, "
                "\"height\": 0.01, \"segments\": 14 }, \"material\": { \"unlit\": true, \"colour\": \"" +
                std::string(colour) +
                "\", \"generated\": { \"pattern\": \"Dots\", \"width\": 32, \"height\": 32, "
                "\"first\": [1, 1, 1, 1], \"second\": [0.82, 0.82, 0.86, 1], \"period\": 6, \"radius\": 2 } } }] }");
        }
    }
    o << "{\n  \"objects\": [\n";
    // JSON allows no comma after the last element, hence the check on i + 1.
    for (std::size_t i = 0; i < objects.size(); ++i)
        o << "    " << objects[i] << (i + 1 < objects.size() ? "," : "") << "\n";
    o << "  ]\n}\n";
    return o.str();
}

} // namespace

std::string BuildBirdTemplate()
{
    return Document("Bird", "{ \"type\": \"SkinnedModel\", \"model\": \"models/Bird\" }, "
                            "{ \"type\": \"Animator\", \"controller\": \"anim/Rider\" }, "
                            "{ \"type\": \"AnimationController\" }");
}

std::string BuildRagdollTemplate()
{
    // The root has no Animator here; RagdollBody and RagdollSkin take the place of the animation
    // components.
    return Document("RiderRagdoll",
                    "{ \"type\": \"RagdollBody\" }, "
                    "{ \"type\": \"SkinnedModel\", \"model\": \"models/Bird\" }, "
                    "{ \"type\": \"RagdollSkin\" }, { \"type\": \"PlayerRagdoll\" }",
                    // The "Ragdoll" layer of assets/settings/PhysicsLayers.json: the
                    // bones do not collide with the rider's own body.
                    "12");
}

} // namespace RiderContent
