/*
 * Sends taps and drags through the driver to a full map and checks what lies under the pointer,
 * once for each of two camera rigs. A command moves the pointer, and a ray from the main camera
 * through that spot then tells which cell or which point of the board was hit. At the end a
 * highlight is set on one tile and the "board" command is read back as JSON text.
 */
#include "board/BoardCell.h"
#include "board/ChessCell.h"
#include "board/Grid3D.h"
#include "board/SaveLoadFileSystem.h"
#include "drive/BoardDriver.h"
#include "drive/Commands.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "engine/scene/World.h"
#include "framework/config/ExcelDataManager.h"
#include "framework/resources/ResourceManager.h"
#include "support/PlayThrough.h"

#include <gmock/gmock.h>

namespace hexleap
{
namespace
{

using Picking = PlayThrough;

// Dragons stand in front of tiles and of each other, and none may hide a cell from the pointer.
TEST_F(Picking, EveryCellOfAFullMapCanBePressedFromBothSeats)
{
    options.scene = "";
    Start();
    ExcelDataManager::Init();
    ResourceManager& resources = ResourceManager::Instance();
    resources.Init(nullptr, nullptr);
    driver->WaitUntil("the packages", [&] { return resources.IsReady(); });
    // Has to run before the grid is loaded, because the refusal depends on there being no board.
    EXPECT_THAT(RunCommand(*driver, "tap 0 0"), testing::HasSubstr("there is no board"));
    const Ref<Grid3D> grid =
        SaveLoadFileSystem::LoadRawStr(resources.LoadSync<TextAsset>("Config/MissionData/Mission1")->text, nullptr);

    const auto underPointer = [](uint32_t layers) {
        const Ray ray = Camera::Main()->ScreenPointToRay(Service<Input>().PointerPosition());
        return Raycast(ray, Unlimited, layers).value();
    };
    for (const char* rig : {"Prefabs/Board/CameraRig", "Prefabs/Board/FarCameraRig"})
    {
        Resources::Load<Prefab>(rig)->Instantiate()->GetComponentInChildren<Camera>()->SetEnabled(true);
        for (const auto& [index, tile] : grid->GetBoardEnumerator())
        {
            RunCommand(*driver, Format("tap {0} {1}", index.x, index.z));
            // The collider hangs one node below its cell, so the cell is looked up on the parent.
            const Ref<Cell> pressed = underPointer(Layer::Everything).collider->Find<Cell>("..");
            // A tile with a piece on it answers with the piece's index, an empty tile with its
            // own.
            EXPECT_TRUE(pressed->GetIndex() == (grid->GetChess(index) ? PieceIndex(index) : index))
                << tile->GetNode().Name();
        }
        RunCommand(*driver, "drag 2 1 -2 -1");
        // Only the Board layer is hit here, so a piece standing in the way cannot shift the point
        // where the drag ended.
        const Vec3 dropped = underPointer(Layer::Mask(Layer::Named("Board"))).point;
        EXPECT_TRUE(grid->GetIndexByPosition(dropped) == (Int3{-2, 0, -1}));
    }

    grid->GetTile({1, 0, -2})->Moveable(3);
    const std::string answer = RunCommand(*driver, "board");
    EXPECT_THAT(answer, testing::HasSubstr(R"({"x":2,"z":1,"team":2,"uid":0,"vit":10})"));
    EXPECT_THAT(answer, testing::HasSubstr(R"("marks":[{"x":1,"z":-2,"cost":3}])"));
}

} // namespace
} // namespace hexleap
