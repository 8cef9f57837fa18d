#pragma once
#include "environments/Base.h"
#include "meta/Diary.h"
