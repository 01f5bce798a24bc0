/*
 * Packs a small asset tree in a temporary folder and checks what comes out: sprite pages, packages
 * and the lists that name them. The fixture writes the sources, and a test changes them as it
 * needs before calling Run, which takes the folders for output and cache. Some tests read the
 * files byte by byte, others through the engine's own Package. The last test leaves the fixture
 * aside and examines the game's packed sounds.
 */
#include "pack/Packer.h"

#include "engine/audio/AudioClip.h"
#include "engine/io/Package.h"
#include "engine/io/PackageManifest.h"
#include "engine/io/Paths.h"
#include "engine/scene/World.h"
#include "support/LogWatcher.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <stb/stb_image.h>

namespace hexleap::pack
{
namespace
{

using namespace engine;
using testing::HasSubstr;

constexpr uint64_t PackageOffset = 16;

std::string Svg(const std::string& attributes, const std::string& content = "")
{
    return R"(<svg xmlns="http://www.w3.org/2000/svg" )" + attributes + ">" + content + "</svg>";
}

std::string Filled(const std::string& colour)
{
    return Svg(R"(width="20" height="10" data-border="1 2 3 4")",
               R"(<rect width="20" height="10" fill=")" + colour + R"("/>)");
}

class Packer : public testing::Test
{
protected:
    Packer()
    {
        folder.Write("assets/builtin/Kit/Red.svg", Filled("#ff000080"));
        folder.Write("assets/builtin/Kit/Blue.svg", Filled("#0000ff"));
        folder.Write("assets/builtin/Panel/A.json", "{}");
        folder.Write("assets/packaged/Config/Table.txt", "rows");
        folder.Write("assets/packaged/Audio/hiss.sound.json",
                     R"({"voices": [{"wave": "pinknoise", "notes": ["A4:0.1"]}]})");
    }

    // Naming another output and another cache gives a pack that can reuse nothing from earlier
    // runs.
    void Run(const std::string& data = "data", const std::string& cache = "cache")
    {
        Pack(folder / "assets", folder / data, Cache(folder / cache));
    }

    // Keyed by relative path with a digest as the value, so comparing two trees finds added,
    // missing and changed files alike.
    FileTree Output(const std::string& data) const
    {
        FileTree files;
        for (const SourceFile& file : ReadSources(folder / data))
            files[file.relative] = Md5(file.bytes);
        return files;
    }

    LogWatcher log;
    World world;
    TempFolder folder;
    // The initializer uses folder, so this member has to stay declared after it.
    fs::path packages = folder / "data/streaming/Android/ABResource";
};

TEST_F(Packer, SpritesArePremultipliedAndExtruded)
{
    Run();
    const Data index = Data::Parse(ReadBytes(folder / "data/builtin/sprites.json"), "index");
    EXPECT_THAT(index["pages"].As<std::vector<std::string>>(), testing::ElementsAre("Atlas/Kit-0.png"));
    int width = 0;
    int height = 0;
    stbi_uc* page = stbi_load((folder / "data/builtin/Atlas/Kit-0.png").c_str(), &width, &height, nullptr, 4);
    ASSERT_TRUE(page);
    // A pixel read as a little-endian integer has alpha in its top byte and red in its lowest.
    // Half-transparent red, ff0000 with alpha 80, is multiplied to 80 in red and so reads
    // 0x80000080. Opaque blue is unchanged by its alpha and reads 0xffff0000.
    for (const auto& [name, colour] : {std::pair{"Kit/Red", 0x80000080U}, {"Kit/Blue", 0xffff0000U}})
    {
        const Data& sprite = index["sprites"][name];
        EXPECT_EQ(sprite["size"].As<Vec2>(), Vec2(20, 10));
        EXPECT_EQ(sprite["border"].As<Vec4>(), Vec4(1, 2, 3, 4));
        const auto rect = sprite["rect"].As<std::vector<int>>();
        // The page holds the sprite at one and a half times its size: 20 by 10 becomes 30 by 15.
        // The size in the index stays in the units of the source.
        EXPECT_EQ(Vec2(rect[2], rect[3]), Vec2(30, 15));
        // Apart from the corner (0, 0), the points lie four pixels outside the rect: 29 + 4 = 33
        // and 14 + 4 = 18. They have the sprite's colour because its edge is repeated outwards,
        // which keeps filtering from mixing in a neighbour.
        for (const auto& [x, y] : {std::pair{-4, -4}, {0, 0}, {33, 18}})
            EXPECT_EQ(reinterpret_cast<uint32_t*>(page)[(rect[1] + y) * width + rect[0] + x], colour) << name;
    }
    stbi_image_free(page);

    int halfWidth = 0;
    stbi_uc* half = stbi_load((folder / "data/builtin/Atlas/Kit-0.half.png").c_str(), &halfWidth, &height, nullptr, 4);
    ASSERT_EQ(halfWidth, width / 2);
    const auto red = index["sprites"]["Kit/Red"]["rect"].As<std::vector<int>>();
    // Rects are given for the full page, so the half page is read at half the coordinates.
    EXPECT_EQ(reinterpret_cast<uint32_t*>(half)[red[1] / 2 * halfWidth + red[0] / 2], 0x80000080U);
    stbi_image_free(half);
}

TEST_F(Packer, RepackingGivesWhatAFreshPackGives)
{
    Run();
    const FileTree before = Output("data");
    const auto written = fs::last_write_time(packages / "audio.ab");
    folder.Write("assets/builtin/Kit/Red.svg", Filled("#00ff00"));
    folder.Write("assets/packaged/Config/Table.txt", "ROWS");
    folder.Write("assets/packaged/Scenes/New.json", "{}");
    fs::remove(folder / "assets/builtin/Panel/A.json");

    Run();
    Run("fresh", "fresh-cache");
    // The second run has to pick up two changed files, a new one and a removed one. Comparing with
    // a fresh pack shows that nothing stale is left, and the next check that the edits had an
    // effect at all.
    EXPECT_EQ(Output("data"), Output("fresh"));
    EXPECT_NE(Output("data"), before);
    // No sound was edited, so its package is not even rewritten.
    EXPECT_EQ(fs::last_write_time(packages / "audio.ab"), written);
}

TEST_F(Packer, TheEngineReadsWhatIsListed)
{
    Run();
    // A line gives the asset's path without extension, its package, named after the top folder in
    // lower case, and its name within it. The builtin files have no line.
    EXPECT_EQ(ReadBytes(packages / "pathlist.txt"), "Audio/hiss audio hiss\nConfig/Table config Table\n");
    const std::string config = ReadBytes(packages / "config.ab");
    EXPECT_THAT(ReadBytes(packages / "../filelist.txt"),
                testing::MatchesRegex("ABResource .*\naudio.ab .*\nconfig.ab config " + Md5(config) + " [0-9]+ " +
                                      std::to_string(config.size()) + "\npathlist.txt .*\n"));
    // This package is opened without the offset that config.ab needs.
    EXPECT_TRUE(Package::Open(packages / "ABResource")->Load<PackageManifest>("AssetBundleManifest"));

    const Tracked owner;
    std::shared_ptr<Package> package;
    Package::OpenAsync(owner, packages / "config.ab", PackageOffset, [&](auto opened) { package = opened; });
    // An asynchronous open never calls back at once; the package arrives with the next frame.
    EXPECT_FALSE(package);
    world.Step(0);
    ASSERT_TRUE(package);
    EXPECT_EQ(package->Load<TextAsset>("Table")->text, "rows");
    EXPECT_FALSE(package->Load<TextAsset>("Absent"));
    // The asset exists but is a text, so asking for a clip gives null and the one error that names
    // it.
    EXPECT_FALSE(package->Load<AudioClip>("Table"));
    EXPECT_EQ(log.TakeErrors("config.ab/Table"), 1);
}

TEST_F(Packer, DamagedPackagesGiveNothing)
{
    Run();
    std::string bytes = ReadBytes(packages / "audio.ab");
    EXPECT_FALSE(Package::Open(folder / "absent.ab", PackageOffset));
    // The four cut files and the absent one make the five errors: empty, shorter than the offset,
    // just the offset, and half the file.
    for (const size_t size : {size_t{0}, size_t{5}, size_t{PackageOffset}, bytes.size() / 2})
        EXPECT_FALSE(Package::Open(folder.Write("short.ab", bytes.substr(0, size)), PackageOffset)) << size;
    EXPECT_EQ(log.TakeErrors("Cannot open the package"), 5);

    // One flipped bit in the middle leaves the file able to open, and the damage shows only when
    // the clip is loaded and its checksum fails.
    bytes[bytes.size() / 2] ^= 1;
    EXPECT_FALSE(Package::Open(folder.Write("flipped.ab", bytes), PackageOffset)->Load<AudioClip>("hiss"));
    EXPECT_EQ(log.TakeErrors("CRC"), 1);
}

TEST_F(Packer, AMistakeNamesItsFileAndPlace)
{
    const std::string size = R"(width="8" height="8")";
    // Each row has a file, its content and a piece of the expected message. In the border case 5
    // and 5 make 10, more than the 8 units of the image. Table.xml clashes with Table.txt because
    // paths are listed without their extension, and stroke-width must not pass for a width. In a
    // loop the voices have to last equally long, so 4 beats against 3 is an error.
    const std::array<std::string, 3> cases[] = {
        {"builtin/X.json", "{\n\"a\": 1,\n}", "line 3"},
        {"builtin/X.svg", Svg(size, "\n<g>"), "line 2"},
        {"builtin/X.svg", Svg(R"(stroke-width="8" height="8")"), "needs a width"},
        {"builtin/X.svg", Svg(size + R"( data-border="5 0 5 0")"), "data-border"},
        {"builtin/X.svg", Svg(size + R"( data-scale="1e9")"), "data-scale"},
        {"builtin/X.svg", Svg(size, R"(<use href="Absent.svg#a"/>)"), "Absent.svg"},
        {"packaged/Config/Two words.txt", "", "spaces"},
        {"packaged/Config/Table.xml", "", "same name"},
        {"packaged/X.sound.json", R"({"voices": [{"notes": ["C4 H4"]}]})", "voices[0]: \"H4\""},
        {"packaged/X.sound.json", R"({"loop": true, "voices": [{"notes": ["C4:4"]}, {"notes": ["C4:3"]}]})",
         "voices[1]: has 3.0 beats"},
    };
    for (const auto& [file, content, problem] : cases)
    {
        const fs::path path = folder.Write("assets/" + file, content);
        EXPECT_THAT([&] { Run(); }, testing::ThrowsMessage<FileError>(AllOf(HasSubstr(file), HasSubstr(problem))));
        // The file is removed so that the next case fails through its own mistake and not through
        // this one.
        fs::remove(path);
    }
    // Not one of the failed runs has left an output folder behind, so mistakes are found before
    // anything is written there.
    EXPECT_FALSE(fs::exists(folder / "data"));
}

TEST(Clips, AreSoftAndEndWhereTheyBegin)
{
    const World world;
    const auto package = Package::Open(Paths::Streaming() / "Android/ABResource/audio.ab", PackageOffset);
    ASSERT_TRUE(package);
    for (const std::string name :
         {"click", "move", "skill", "switch", "pass", "fail", "warning", "background", "action"})
    {
        const auto clip = package->Load<AudioClip>(name);
        ASSERT_TRUE(clip) << name;
        const auto& samples = clip->samples;
        const auto [low, high] = std::ranges::minmax(samples);
        // The peak is measured against full scale and has to lie between -18 and -8 dB. A peak of
        // 7336 gives about -13, and the limits are near 4125 and 13045. A silent clip gives minus
        // infinity and fails.
        EXPECT_NEAR(20 * std::log10(std::max<int>(high, -low) / 32768.0), -13, 5) << name;

        // The step over the seam goes on from the slope before it.
        const int slope = samples.back() - samples[samples.size() - 2];
        // If the last two samples are 90 and 100, the slope is 10 and the first sample may lie
        // between 70 and 150. A larger jump would be heard as a click when the clip repeats.
        EXPECT_NEAR(samples.front() - samples.back(), slope, 40) << name;
    }
}

} // namespace
} // namespace hexleap::pack
