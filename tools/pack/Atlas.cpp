/*
 * Gathers pictures by folder, packs the small ones together onto shared pages and gives each large
 * one its own, then draws the pages in parallel as PNGs of full and half size. LayOut settles each
 * position before anything is drawn, because the positions are part of the key under which a
 * finished page is cached. Index then writes the same positions down as JSON. Slots only point at
 * the caller's pictures, so that vector must stay unchanged until the packing is over.
 */
#include "pack/Atlas.h"

#include "pack/Work.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stb/stb_image_resize.h>
#include <stb/stb_image_write.h>
#include <stb/stb_rect_pack.h>

namespace hexleap::pack
{

namespace
{
constexpr int PageSide = 2048;
// Also the grid that sprites lie on, which keeps them apart in the first two mipmap levels.
constexpr int Padding = 4;
// A backdrop or portrait gets a page to itself, so that a screen which needs only its neighbours does not decode it.
constexpr int LargestSharedArea = 360 * 360;

// A picture with its padding, on a page.
struct Slot
{
    const Picture* picture = nullptr;
    int x = 0;
    int y = 0;

    // Rounds up to the grid, then adds padding on both sides: 10 becomes 12 + 8 = 20. Since each
    // slot's sides are multiples of 4, slots laid edge to edge start on multiples of 4 too.
    static int Padded(int side) { return (side + Padding - 1) / Padding * Padding + 2 * Padding; }
    int Width() const { return Padded(picture->pixelWidth); }
    int Height() const { return Padded(picture->pixelHeight); }
    // The area test sends a square picture of 353 pixels to its own page, as 364 * 364 is above
    // the limit. The side test catches long strips: 2041 by 10 has a small area but is 2052 wide
    // with its padding. It would never fit a shared page, and LayOut would wait for it without
    // end.
    bool IsLarge() const { return Width() * Height() > LargestSharedArea || std::max(Width(), Height()) > PageSide; }
};

struct Page
{
    std::string name;
    std::vector<Slot> slots;
    std::string png;
    // For small screens, which then never hold the whole page in memory.
    std::string halvedPng;
};

// Places as many of the waiting slots as fit on one page, as square as may be, and takes them off the list.
std::vector<Slot> FillPage(std::vector<Slot>& waiting)
{
    constexpr double Slack = 1.2;
    std::vector<stbrp_rect> rects(waiting.size());
    double area = 0;
    int width = 0;
    for (size_t i = 0; i < waiting.size(); ++i)
    {
        rects[i].w = waiting[i].Width();
        rects[i].h = waiting[i].Height();
        area += rects[i].w * rects[i].h;
        width = std::max(width, rects[i].w);
    }
    // Aims at a square with a fifth more area than the slots need. Ten slots of 100 by 100 give
    // the root of 120000, so 346. The widest slot is the lower bound, and is itself no wider than
    // a page because only small slots come here. The height is left at the full page side, and
    // Draw later trims what is unused.
    width = std::clamp(static_cast<int>(std::sqrt(area * Slack)), width, PageSide);

    stbrp_context context;
    // With at least as many nodes as the page is wide, the packer need not round widths up to save
    // nodes.
    std::vector<stbrp_node> nodes(PageSide);
    stbrp_init_target(&context, width, PageSide, nodes.data(), PageSide);
    stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));

    std::vector<Slot> placed;
    std::vector<Slot> left;
    // The packer restores the order of its input, so rectangle i still belongs to slot i. Each
    // small slot fits an empty page, so at least one is placed per call and the list gets shorter.
    for (size_t i = 0; i < waiting.size(); ++i)
        (rects[i].was_packed ? placed : left).push_back({waiting[i].picture, rects[i].x, rects[i].y});
    waiting = std::move(left);
    return placed;
}

std::vector<Page> LayOut(const std::vector<Picture>& pictures)
{
    // A sorted map gives the folders, and so the pages, the same order on each run.
    std::map<std::string, std::vector<Slot>> folders;
    for (const Picture& picture : pictures)
        folders[fs::path(picture.name).parent_path().string()].push_back({&picture});

    std::vector<Page> pages;
    for (auto& [folder, slots] : folders)
    {
        // Shared and single pages of a folder count on in one series: two shared pages and a
        // backdrop in "UI" become "Atlas/UI-0", "Atlas/UI-1" and "Atlas/UI-2".
        int number = 0;
        const std::string stem = "Atlas/" + folder + "-";
        const auto add = [&](std::vector<Slot> placed) {
            pages.push_back({stem + std::to_string(number++), std::move(placed)});
        };
        std::vector<Slot> small = slots;
        std::erase_if(small, std::mem_fn(&Slot::IsLarge));
        while (!small.empty())
            add(FillPage(small));
        for (const Slot& slot : slots)
        {
            if (slot.IsLarge())
                add({slot});
        }
    }
    return pages;
}

// The padding repeats the picture's edge, so that filtering never reaches a neighbour.
void Paint(const Slot& slot, const std::vector<uint32_t>& pixels, uint32_t* page, int pageWidth)
{
    const int width = slot.picture->pixelWidth;
    for (int y = 0; y < slot.Height(); ++y)
    {
        // Clamping turns each place in the padding into the nearest edge pixel. For a picture 10
        // wide in a slot of 20, columns 0 to 4 take pixel 0, column 13 takes pixel 9, and so do
        // columns 14 to 19, which include the two added by rounding.
        const uint32_t* from = pixels.data() + std::clamp(y - Padding, 0, slot.picture->pixelHeight - 1) * width;
        uint32_t* to = page + (slot.y + y) * pageWidth + slot.x;
        for (int x = 0; x < slot.Width(); ++x)
            to[x] = from[std::clamp(x - Padding, 0, width - 1)];
    }
}

// Averages each block of four pixels. They are premultiplied, so alpha is a channel like the others.
std::vector<uint32_t> Halve(const std::vector<uint32_t>& pixels, int width, int height)
{
    // Both sides must be even for the quarter to be exact. They are, since a page ends at the edge
    // of a slot, and slots begin and end on the grid of 4.
    std::vector<uint32_t> halved(pixels.size() / 4);
    stbir_resize_uint8_generic(reinterpret_cast<const uint8_t*>(pixels.data()), width, height, 0,
                               reinterpret_cast<uint8_t*>(halved.data()), width / 2, height / 2, 0, sizeof(uint32_t),
                               STBIR_ALPHA_CHANNEL_NONE, 0, STBIR_EDGE_CLAMP, STBIR_FILTER_BOX, STBIR_COLORSPACE_LINEAR,
                               nullptr);
    return halved;
}

std::string Encode(const std::vector<uint32_t>& pixels, int width, int height)
{
    std::string png;
    const auto append = [](void* text, void* bytes, int count) {
        static_cast<std::string*>(text)->append(static_cast<char*>(bytes), static_cast<size_t>(count));
    };
    if (!stbi_write_png_to_func(append, &png, width, height, sizeof(uint32_t), pixels.data(), 0))
        throw std::runtime_error("cannot encode an atlas page");
    return png;
}

std::string Draw(const std::vector<Slot>& slots, const Cache& cache, bool halved)
{
    int width = 0;
    int height = 0;
    for (const Slot& slot : slots)
    {
        width = std::max(width, slot.x + slot.Width());
        height = std::max(height, slot.y + slot.Height());
    }
    std::vector<uint32_t> pixels(static_cast<size_t>(width * height));
    // Slots do not overlap, so the threads write to separate pixels and need no lock.
    InParallel(slots.size(),
               [&](size_t i) { Paint(slots[i], slots[i].picture->Rasterise(cache), pixels.data(), width); });
    return halved ? Encode(Halve(pixels, width, height), width / 2, height / 2) : Encode(pixels, width, height);
}

std::string Index(const std::vector<Page>& pages)
{
    nlohmann::json index = {{"pages", nlohmann::json::array()}, {"sprites", nlohmann::json::object()}};
    for (const Page& page : pages)
    {
        for (const auto& [picture, x, y] : page.slots)
        {
            // The rectangle leaves out the padding. The page's own name is appended only after its
            // sprites, so the array's size is until then the index of this page.
            index["sprites"][picture->name] = {
                {"page", index["pages"].size()},
                {"rect", {x + Padding, y + Padding, picture->pixelWidth, picture->pixelHeight}},
                {"size", picture->size},
                {"border", picture->border}};
        }
        index["pages"].push_back(page.name + ".png");
    }
    return index.dump();
}
} // namespace

void PackAtlases(const std::vector<Picture>& pictures, const Cache& cache, FileTree& out)
{
    std::vector<Page> pages = LayOut(pictures);
    InParallel(pages.size(), [&](size_t i) {
        // Everything that a page shows follows from its pictures' digests and their positions, so
        // a changed picture or a shifted slot gives a new key. Both sizes share the key and differ
        // in kind.
        std::string layout;
        for (const Slot& slot : pages[i].slots)
            layout += slot.picture->digest + std::to_string(slot.x) + "," + std::to_string(slot.y) + ";";
        pages[i].png = cache.Get("page-1", layout, [&] { return Draw(pages[i].slots, cache, false); });
        pages[i].halvedPng = cache.Get("half-page-1", layout, [&] { return Draw(pages[i].slots, cache, true); });
    });
    out["sprites.json"] = Index(pages);
    for (Page& page : pages)
    {
        out[page.name + ".png"] = std::move(page.png);
        out[page.name + ".half.png"] = std::move(page.halvedPng);
    }
}

} // namespace hexleap::pack
