#pragma once

#include "engine/core/enum.h"

namespace Dravik {

/// The kinds of event that the framework raises on channels and streams.
enum class DispatchedType {
    PostData,
    GetData,
    Ping,
    Global_OnSceneStart,
    Global_PostData,
    Global_GetData,
    Process_Start,
    Process_End_Start,
    Process_End_Finish,
    Process_Restart,
    Process_Fail
};
ENGINE_ENUM(DispatchedType, PostData, GetData, Ping, Global_OnSceneStart, Global_PostData, Global_GetData,
            Process_Start, Process_End_Start, Process_End_Finish, Process_Restart, Process_Fail)

}  // namespace Dravik
