#pragma once

// Reading and writing records as JSON: ReadJson, ReadJsonInto, WriteJson.
#include "engine/data/JsonReader.h"
#include "engine/data/JsonWriter.h"
