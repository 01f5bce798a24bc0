// The targets that feed one reader and need no client.
#include "app/Registry.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Service.h"
#include "engine/io/Package.h"
#include "engine/io/PackageManifest.h"
#include "engine/io/Paths.h"
#include "engine/io/Preferences.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"
#include "framework/GameParams.h"
#include "framework/config/ExcelDataManager.h"
#include "framework/resources/FileList.h"
#include "framework/resources/InstalledVersion.h"
#include "framework/resources/ResourcePathInfo.h"
#include "framework/utility/Encoding.h"
#include "fuzz/Findings.h"
#include "fuzz/Target.h"
#include "online/account/AccountTexts.h"
#include "online/protocol/FrameReader.h"
#include "support/TempFolder.h"

namespace hexleap::fuzz
{
namespace
{

// Gives each input a World of its own, and with it fresh services.
class ReaderTarget final : public Target
{
public:
    using Reader = void (*)(std::string_view input, const TempFolder& folder);

    // A reader is a plain function and can keep nothing between inputs; what it needs comes as
    // arguments.
    explicit ReaderTarget(Reader read) : m_read(read) {}

    void Run(std::string_view input) override
    {
        const World world;
        m_read(input, m_folder);
    }

private:
    Reader m_read;
    // One folder serves all inputs of the target, so a reader that writes uses the same file name
    // each time.
    TempFolder m_folder;
};

// The messages as frames again, and a mark where the stream could be read no further.
std::string Reframe(std::string_view stream, size_t pieceSize)
{
    FrameReader reader;
    std::vector<CMD_MSG> messages;
    bool isSound = true;
    // Stops at the first piece that the reader refuses; messages completed before it still count.
    for (size_t at = 0; at < stream.size() && isSound; at += pieceSize)
        isSound = reader.Feed(stream.substr(at, pieceSize), messages);
    std::string frames;
    for (const CMD_MSG& message : messages)
        frames += ProtoManger::PackCmd(message.msgId, message.body).value();
    // Each message is packed again, so the frames cannot be longer than the bytes they came from.
    Require(frames.size() <= stream.size(), "more was read than had arrived");
    // The mark keeps a broken stream from comparing equal to a sound one with the same messages.
    return isSound ? frames : frames + "!";
}

void ReadFrames(std::string_view input, const TempFolder& /*folder*/)
{
    // The padding completes a frame of the greatest length.
    const std::string stream = std::string(input) + std::string(FrameReader::RECV_LEN, '\x7f');
    // Between 1 and 97 bytes, taken from the input's length so that an input repeats exactly: 200
    // bytes give 1 + 6 = 7.
    const size_t pieceSize = 1 + input.size() % 97;
    Require(Reframe(stream, stream.size()) == Reframe(stream, pieceSize),
            "the messages depend on how the bytes arrive");
    // Without the padding the stream may end inside a frame. An empty input has a piece size of 0
    // here, which is harmless because the loop is never entered.
    Require(Reframe(input, input.size()) == Reframe(input, 1), "the messages depend on how the bytes arrive");
}

void ReadHttpReply(std::string_view input, const TempFolder& /*folder*/)
{
    const std::string body(input);
    Require(Utility::DecodeBase64(Utility::EncodeBase64(body)) == body, "Base64 changes a text");
    // A body that is no Base64 goes to the parser as it stands, so inputs reach it in both forms.
    ParseServerList(Utility::DecodeBase64(body).value_or(body));
    ParseLoginReply(body);
}

void ReadRows(std::string_view input, const TempFolder& /*folder*/)
{
// The same input is read as the rows of each table in turn, whatever table it resembles.
#define X(Row) DataParse::ReadTable<Row>(input);
    HEXLEAP_TABLES(X)
#undef X
    Utility::DecryptDes(std::string(input), "demo");
}

void RequireInsideFolder(const std::string& path)
{
    // The path is resolved as text, without touching the disk: "a/../../x" becomes "/x" and is
    // refused, and so is an absolute path, which replaces the folder when joined. A NUL is checked
    // apart, since file functions of the system would cut the name there.
    const std::string joined = (std::filesystem::path("/folder") / path).lexically_normal();
    Require(joined.starts_with("/folder/") && path.find('\0') == std::string::npos, "a path leads out of its folder");
}

void ReadLists(std::string_view input, const TempFolder& /*folder*/)
{
    for (const auto& [path, entry] : FileList::Parse(input).entries)
    {
        RequireInsideFolder(path);
        // Whatever was accepted must survive being written and read again unchanged.
        Require(ResourceAb::Parse(entry.ToString()) == entry, "a file's entry changes when it is saved");
    }
    // Each line is tried both as a resource path and as a version; one that is neither is passed
    // over.
    for (const std::string_view line : Utility::Lines(input))
    {
        if (const auto entry = ResourcePath::Parse(line))
            RequireInsideFolder(entry->PackageFile());
        if (const auto version = Version::Parse(line))
            Require(Version::Parse(version->ToString()) == version, "a version changes when it is saved");
    }
}

// Empty when the bytes are refused in the proper way.
template <class T>
AssetPtr<T> Decode(std::string_view bytes)
{
    // Only std::runtime_error counts as a refusal. Others, such as std::out_of_range from an
    // unchecked index, leave this function.
    try
    {
        return T::Decode(std::string(bytes), "input");
    }
    catch (const std::runtime_error&)
    {
        return nullptr;
    }
}

// The checksums stop nearly every change to an archive, so the input also stands for an entry of each kind.
void ReadPackage(std::string_view input, const TempFolder& folder)
{
    constexpr uint64_t SkippedBytes = 16;
    // Only an input whose first "PK" stands right after the skipped bytes is written out and
    // opened as an archive.
    if (input.find("PK") == SkippedBytes)
        if (const auto package = Package::Open(folder.Write("input.ab", input), SkippedBytes))
            package->Load<GameParams>("GameParams");

    Decode<AudioClip>(input);
    Decode<GameParams>(input);
    // A manifest that does not know "a.ab" gives no list, which is treated as an empty one.
    if (const auto manifest = Decode<PackageManifest>(input))
        for (const std::string& needed : manifest->AllDependencies("a.ab").value_or(std::vector<std::string>()))
            RequireInsideFolder(needed);
    if (const auto scene = Decode<Prefab>(input))
    {
        // Each input has fresh services, so the components are registered again before the prefab
        // asks for them.
        RegisterGameComponents();
        scene->InstantiateInactive();
    }
}

void ReadPreferences(std::string_view input, const TempFolder& folder)
{
    // The file and the user folder must be in place before anything reads a preference.
    folder.Write("preferences.json", input);
    Paths::SetUser(folder.Path());
    InstalledVersion::Load();
    InstalledVersion::IsAheadOfProgram();
    // Both values are noted before the write below, which must not disturb them, even if they are
    // only defaults for a damaged file.
    const int launches = Preferences::GetInt("GameTimes");
    const std::string account = Preferences::GetString("acc");
    Preferences::SetInt("Agreement", 1);

    // Stands for the end of the program: the preferences in memory are gone, so the comparison
    // rests on what reached the disk. The user folder has to be set again for the new services.
    ResetServices();
    Paths::SetUser(folder.Path());
    Require(Preferences::GetInt("GameTimes") == launches && Preferences::GetString("acc") == account &&
                Preferences::GetInt("Agreement") == 1,
            "a preference is lost by the next run");
}

} // namespace

std::unique_ptr<Target> MakeFramesTarget()
{
    return std::make_unique<ReaderTarget>(ReadFrames);
}

std::unique_ptr<Target> MakeHttpTarget()
{
    return std::make_unique<ReaderTarget>(ReadHttpReply);
}

std::unique_ptr<Target> MakeRowsTarget()
{
    return std::make_unique<ReaderTarget>(ReadRows);
}

std::unique_ptr<Target> MakeListsTarget()
{
    return std::make_unique<ReaderTarget>(ReadLists);
}

std::unique_ptr<Target> MakePackagesTarget()
{
    return std::make_unique<ReaderTarget>(ReadPackage);
}

std::unique_ptr<Target> MakePreferencesTarget()
{
    // Along with the package reader, this is the one that writes into the target's folder.
    return std::make_unique<ReaderTarget>(ReadPreferences);
}

} // namespace hexleap::fuzz
