#pragma once

// The whole message catalogue. For .cpp files only; headers use MessagesFwd.h.

#include "online/protocol/MessageId.h"
#include "online/protocol/MessagesFwd.h"
#include "online/protocol/Operations.h"
#include "online/protocol/client2center_protocols.pb.h"
#include "online/protocol/client2gate_protocols.pb.h"
#include "online/protocol/client2world_protocols.pb.h"
