/*
 * Bakes the sources of the first content folder in parallel, skipping those whose record in the
 * manifest still holds. Bake reads the old manifest, makes a task for each source that has an
 * importer, and lets worker threads check and run them. Back on one thread, it gathers the records
 * into a new manifest, reports errors and clashes, and removes outputs that are no longer made.
 * The workers share only the Fingerprints, which lock, and a counter that hands out tasks.
 */
#include "bake/Bake.h"

#include <atomic>
#include <mutex>
#include <thread>

#include "bake/Importers.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Strings.h"

namespace torvane {
namespace {

namespace fs = std::filesystem;

/// For each source that baked well: the fingerprints of its code and its inputs, and the files it wrote.
constexpr std::string_view kManifest = "manifest.json";

/// Sorted paths relative to the folder.
std::set<std::string> ListFiles(const fs::path& folder) {
    std::set<std::string> files;
    // With the error code, a folder that does not exist gives an empty set and does not throw.
    std::error_code missing;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, missing)) {
        if (entry.is_regular_file()) files.insert(entry.path().lexically_relative(folder));
    }
    return files;
}

/// Hashes of the project's files, each worked out once.
class Fingerprints {
public:
    explicit Fingerprints(fs::path project) : m_Project(std::move(project)) {}

    std::string OfFile(const std::string& path) {
        // The lock is held while the file is read, so two workers that need the same file read it
        // once.
        const std::scoped_lock lock(m_Mutex);
        // A file that cannot be read keeps the word "missing" as its fingerprint. A job also
        // records the paths it looked for in vain, so when such a file turns up later, its hash
        // differs from "missing" and the source is baked again.
        const auto [entry, isNew] = m_Known.try_emplace(path, "missing");
        if (const auto bytes = isNew ? Files::Read(m_Project / path) : std::nullopt) entry->second = Hash(*bytes);
        return entry->second;
    }

    std::string OfCode(const Importer& importer) {
        // Joins the hashes of the shared baking code and of the importer's own folders, so a
        // change to either bakes its sources again. ListFiles gives a sorted set, which keeps the
        // result the same from run to run.
        std::string all;
        for (const char* shared : {"BakeJob.cpp", "Composer.cpp", "Importers.cpp", "Yaml.cpp"})
            all += OfFile(fs::path("tools/bake") / shared);
        for (const fs::path folder : importer.code) {
            for (const std::string& file : ListFiles(m_Project / folder)) all += OfFile(folder / file);
        }
        return Hash(all);
    }

private:
    static std::string Hash(std::string_view bytes) {
        return fmt::format("{:x}", std::hash<std::string_view>{}(bytes));
    }

    fs::path m_Project;
    std::mutex m_Mutex;
    std::map<std::string, std::string> m_Known;
};

struct Task {
    std::string source;
    const Importer* importer = nullptr;
    Value record;  // its entry in the manifest, or null if it failed
    std::string error;
    bool baked = false;
};

// Outputs are only checked for being there, not for what they contain.
bool IsUpToDate(const Task& task, const BakeFolders& folders, Fingerprints& fingerprints) {
    const auto isUnchanged = [&](const auto& input) {
        return fingerprints.OfFile(input.first) == input.second.AsText();
    };
    const auto isPresent = [&](const Value& output) { return exists(folders.output / output.AsText()); };
    return task.record["code"].AsText() == fingerprints.OfCode(*task.importer) &&
           std::ranges::all_of(task.record["inputs"].AsMap(), isUnchanged) &&
           std::ranges::all_of(task.record["outputs"].AsList(), isPresent);
}

void Run(Task& task, const BakeFolders& folders, Fingerprints& fingerprints) {
    task.baked = true;
    // The old record goes first, so a failed task ends with a null one and cannot pass for up to
    // date later.
    task.record = {};
    BakeJob job(folders, task.source);
    try {
        task.importer->bake(job);
    } catch (const BakeError& error) {
        // A BakeError already names its file and line; other exceptions get the source's path put
        // in front. One that escaped from a worker thread would end the whole program.
        task.error = error.what();
    } catch (const std::exception& error) {
        task.error = fmt::format("{}: {}", (folders.content.front() / task.source).string(), error.what());
    }
    if (!task.error.empty()) return;

    Value::Map inputs;
    // The inputs are known only after the importer has run, since the job notes them as it looks
    // for them.
    for (const std::string& input : job.Inputs()) inputs.Append(input, fingerprints.OfFile(input));
    task.record = Value::Map{{"code", fingerprints.OfCode(*task.importer)},
                             {"inputs", inputs},
                             {"outputs", Value::List(job.Outputs().begin(), job.Outputs().end())}};
}

void RunInParallel(std::vector<Task>& tasks, const BakeFolders& folders) {
    Fingerprints fingerprints(folders.project);
    std::atomic<size_t> next = 0;
    // hardware_concurrency may give 0 when it cannot tell, hence at least one. The workers are
    // declared last, so they are destroyed and joined first, while the counter and the
    // fingerprints still exist.
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            // Each index goes to one worker, so the tasks themselves need no lock. The vector must
            // not grow meanwhile.
            for (size_t i = next++; i < tasks.size(); i = next++) {
                if (!IsUpToDate(tasks[i], folders, fingerprints)) Run(tasks[i], folders, fingerprints);
            }
        });
    }
}

}  // namespace

BakeReport Bake(const BakeFolders& folders) {
    // If the manifest is absent or does not parse, there are no records to go by.
    const Value previous = ParseJson(Files::Read(folders.output / kManifest).value_or("")).value_or(Value());
    std::vector<Task> tasks;
    for (const std::string& source : ListFiles(folders.project / folders.content.front())) {
        if (const Importer* importer = FindImporter(source)) tasks.push_back({source, importer, previous[source]});
    }
    RunInParallel(tasks, folders);

    BakeReport report;
    Value::Map manifest;
    std::map<std::string, std::string> makers;
    for (const Task& task : tasks) {
        ++(task.baked ? report.baked : report.upToDate);
        if (!task.error.empty()) report.errors.insert(task.error);
        manifest.Append(task.source, task.record);
        for (const Value& output : task.record["outputs"].AsList()) {
            // Clashes are looked for in the records, so they are reported again even when both
            // sources were up to date.
            const auto [maker, isFirst] = makers.emplace(output.AsText(), task.source);
            if (!isFirst)
                report.errors.insert(fmt::format("{} and {} both make {}", maker->second, task.source, maker->first));
        }
    }

    // This waits until all makers are known: an output that has moved from one source to another
    // must stay. Those of a source that failed this time go, unless another source makes them.
    for (const auto& [source, record] : previous.AsMap()) {
        for (const Value& output : record["outputs"].AsList()) {
            if (!makers.contains(output.AsText())) fs::remove(folders.output / output.AsText());
        }
    }
    // Written last. If a run is cut short, the old records remain, and changed sources still
    // differ from them.
    if (const auto error =
            Files::Write(folders.output / kManifest, ToJson(manifest), Files::Durability::SurviveCrash)) {
        report.errors.insert(fmt::format("cannot write to {}: {}", folders.output.string(), error.message()));
    }
    return report;
}

}  // namespace torvane
