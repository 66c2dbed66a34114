#pragma once

#include "engine/scene/Type.h"

namespace torvane {

/// The achievements and leaderboards that the games service knows of: settings/PublisherCatalogue.yaml.
struct Catalogue {
    struct Entry {
        static void Describe(Type<Entry>& type);

        std::string Title() const;

        std::string id;
        std::string icon;
        std::string term;
        int count = 0;      // fills {0} in the term
        std::string climb;  // the name of the endless climb that fills {1}
    };

    static constexpr std::string_view kResourceKind = "settings";
    static void Describe(Type<Catalogue>& type);

    static Catalogue Load();

    std::vector<Entry> achievements;
    std::vector<Entry> leaderboards;
};

}  // namespace torvane
