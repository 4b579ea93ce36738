// Property-list reading against its floor and its peer, on the sample
// content and on generated documents of 1, 5 and 20 MB:
// - floor: the XML library's own parse of the same bytes (same options as
//   the readers) plus a bare walk of its tree that touches every name and text;
// - peer: libplist's plist_from_xml;
// and the engine's whole-file read against one fread of the file.
#include "Versus.h"

#include "core/qvzorb/QVAutoreleasePool.h"
#include "core/qvzorb/QVDictionary.h"
#include "core/qvzorb/QVDictionaryUtils.h"
#include "engine/AutoreleasePool.h"
#include "engine/FileUtils.h"
#include "engine/PropertyList.h"

#include <plist/plist.h>
#include <tinyxml2.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Documents by index: 0 the sample content's largest property list, then
// generated ones of about 1, 5 and 20 MB shaped like the game's
// configuration (nested dictionaries of numbers, flags, strings and arrays).
const std::string& document(int which) {
    static std::vector<std::string> documents = [] {
        std::vector<std::string> all;
        all.push_back(fileText(PET_CONTENT_DIR "/gameData/GameData.plist"));
        for (std::size_t megabytes : {1u, 5u, 20u}) {
            std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
            for (int i = 0; text.size() < megabytes * 1000000; ++i) {
                const std::string n = std::to_string(i);
                text += "\t<key>need" + n + "</key>\n\t<dict>\n\t\t<key>rate</key>\n\t\t<real>0." + n +
                        "</real>\n\t\t<key>critical</key>\n\t\t<true/>\n\t\t<key>level</key>\n\t\t<integer>" + n +
                        "</integer>\n\t\t<key>title</key>\n\t\t<string>Need &amp; care " + n +
                        "</string>\n\t\t<key>tools</key>\n\t\t<array>\n\t\t\t<string>brush</string>\n"
                        "\t\t\t<string>bowl</string>\n\t\t\t<false/>\n\t\t</array>\n\t</dict>\n";
            }
            text += "</dict>\n</plist>\n";
            all.push_back(std::move(text));
        }
        return all;
    }();
    return documents.at(std::size_t(which));
}

const char* documentName(int which) {
    static const char* const names[] = {"sample", "1MB", "5MB", "20MB"};
    return names[which];
}

std::size_t walk(const tinyxml2::XMLNode* node) {
    std::size_t touched = 0;
    for (const tinyxml2::XMLNode* child = node->FirstChild(); child; child = child->NextSibling()) {
        touched += std::size_t(child->Value()[0]);
        if (!child->NoChildren()) touched += walk(child);
    }
    return touched;
}

void tinyxml2Floor(const std::string& text) {
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    document.Parse(text.data(), text.size());
    benchmark::DoNotOptimize(walk(&document));
}

void coreReader(const std::string& text) {
    benchmark::DoNotOptimize(QVDictUtils::xmlToDictionary(text));
    qvzorb::QVPoolManager::sharedPoolManager()->pop();
}

void engineReader(const std::string& text) {
    benchmark::DoNotOptimize(engine::PropertyList::parse(text));
    engine::AutoreleasePool::current().drain();
}

void libplistPeer(const std::string& text) {
    plist_t root = nullptr;
    plist_from_xml(text.data(), std::uint32_t(text.size()), &root);
    benchmark::DoNotOptimize(root);
    plist_free(root);
}

template <void (*Reader)(const std::string&), void (*Peer)(const std::string&)>
void BM_Versus(benchmark::State& state) {
    const std::string& text = document(int(state.range(0)));
    state.SetLabel(documentName(int(state.range(0))));
    bench::versus(
        state, [&] { Reader(text); }, [&] { Peer(text); }, text.size());
}

void documents(benchmark::internal::Benchmark* b) {
    b->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.5);
    for (int i = 0; i < 3; ++i) b->Arg(i);
}

// The 20 MB document takes a good part of a second a read: a longer run
// gives it a handful of rounds, so that its figures are medians too and not
// the first, cold round alone.
void largeDocument(benchmark::internal::Benchmark* b) {
    b->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0)->Arg(3);
}

} // namespace

#define PET_PLIST_ROWS(Reader, Peer, name)                                                                             \
    BENCHMARK(BM_Versus<Reader, Peer>)->Name(name)->Apply(documents);                                                  \
    BENCHMARK(BM_Versus<Reader, Peer>)->Name(name)->Apply(largeDocument)

PET_PLIST_ROWS(coreReader, tinyxml2Floor, "PropertyList/core_vs_tinyxml2_floor");
PET_PLIST_ROWS(coreReader, libplistPeer, "PropertyList/core_vs_libplist");
PET_PLIST_ROWS(engineReader, tinyxml2Floor, "PropertyList/engine_vs_tinyxml2_floor");
PET_PLIST_ROWS(engineReader, libplistPeer, "PropertyList/engine_vs_libplist");

namespace {

// The engine's whole-file read of a 5 MB file into a new buffer, against
// one fread into a new buffer of the file's size.
void BM_EngineFileReadVsFread(benchmark::State& state) {
    const std::string path = "/tmp/pet_bench_read_" + std::to_string(getpid()) + ".plist";
    {
        std::ofstream out(path, std::ios::binary);
        out << document(2);
    }
    bench::versus(
        state,
        [&] {
            std::vector<unsigned char> bytes;
            engine::FileUtils::instance().readFile(path, bytes);
            benchmark::DoNotOptimize(bytes.data());
        },
        [&] {
            std::FILE* file = std::fopen(path.c_str(), "rb");
            std::fseek(file, 0, SEEK_END);
            std::vector<unsigned char> plain(std::size_t(std::ftell(file)));
            std::fseek(file, 0, SEEK_SET);
            benchmark::DoNotOptimize(std::fread(plain.data(), 1, plain.size(), file));
            std::fclose(file);
        },
        document(2).size());
    std::remove(path.c_str());
}

} // namespace

BENCHMARK(BM_EngineFileReadVsFread)
    ->Name("EngineFile/readFile_vs_fread")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
