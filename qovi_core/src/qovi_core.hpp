// The rendering core in one include.
#pragma once

#include "itoa_lut/src/itoa_lut.hpp"
#include "qovi_core/src/error.hpp"
#include "qovi_core/src/md/context.hpp"
#include "qovi_core/src/render/traits.hpp"
#include "qovi_core/src/shared/attr.hpp"
#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/shared/class_list.hpp"
#include "qovi_core/src/shared/elem.hpp"
#include "qovi_core/src/shared/escape.hpp"
#include "qovi_core/src/shared/html_node.hpp"
#include "qovi_core/src/shared/write_buf.hpp"
#include "qovi_core/src/web/context.hpp"
