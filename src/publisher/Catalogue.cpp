#include "publisher/Catalogue.h"

#include "engine/platform/Localization.h"
#include "engine/scene/ContentRules.h"
#include "engine/scene/Resources.h"

namespace torvane {
namespace {

// Reading the file is what checks it.
const ContentRules kRules({}, Catalogue::Load);

}  // namespace

void Catalogue::Entry::Describe(Type<Entry>& type) {
    type.Required("id", &Entry::id);
    type.Required("icon", &Entry::icon).Names("icon");
    type.Required("term", &Entry::term).Names("term");
    type.Field("count", &Entry::count);
    type.Field("climb", &Entry::climb).Names("term");
}

std::string Catalogue::Entry::Title() const {
    return FormatText(Localization::Translate(term), count, Localization::Translate(climb));
}

void Catalogue::Describe(Type<Catalogue>& type) {
    type.Required("achievements", &Catalogue::achievements);
    type.Required("leaderboards", &Catalogue::leaderboards);
}

Catalogue Catalogue::Load() {
    const auto loaded = Resources::Load<Catalogue>("PublisherCatalogue");
    return loaded ? *loaded : Catalogue{};
}

}  // namespace torvane
