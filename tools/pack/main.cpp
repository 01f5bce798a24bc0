/*
 * Works out default folders from where the program lies, lets the options change them, and runs
 * the packer. A standard exception ends as a message on the error stream and exit code 1.
 */
#include "pack/Packer.h"

#include <CLI/CLI.hpp>
#include <iostream>

int main(int argc, char** argv)
{
    using namespace hexleap::pack;
    try
    {
        // For /p/build/debug/bin/hexleap-pack this is /p/build/debug, and the assets default to
        // /p/assets.
        const fs::path build = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
        std::string assets = (build.parent_path().parent_path() / "assets").string();
        std::string data = (build / "data").string();
        std::string cache = (build / "pack-cache").string();

        CLI::App options("Turns Hexleap's assets into atlases, clips and packages.", "hexleap-pack");
        options.add_option("--assets", assets, "The folder that holds builtin/ and packaged/")->capture_default_str();
        options.add_option("--out", data, "Where builtin/ and streaming/ are written")->capture_default_str();
        options.add_option("--cache", cache, "Where finished work is kept; builds may share it")
            ->envname("HEXLEAP_PACK_CACHE")
            ->capture_default_str();
        // A request for help also arrives as an exception, but ends with code 0. Real parse errors
        // go on to the outer handler.
        try
        {
            options.parse(argc, argv);
        }
        catch (const CLI::Success& help)
        {
            return options.exit(help);
        }
        Pack(assets, data, Cache(cache));
        return 0;
    }
    catch (const std::exception& error)
    {
        std::cerr << "hexleap-pack: " << error.what() << '\n';
        return 1;
    }
}
