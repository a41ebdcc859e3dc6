#include "app/message_boxes.h"

#include "app/error_box.h"
#include "app/information_box.h"

namespace zelvanor {

TWindowBoxes MessageBoxes() { return {RunGuarded, ShowInformationBox}; }

}  // namespace zelvanor
