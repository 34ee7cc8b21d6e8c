#pragma once

#include <array>

#include "frontend/motif.h"
#include "frontend/portrait.h"
#include "frontend/select_flow.h"
#include "graphics/text_element.h"

/// A text that is being chosen. It blinks if the pack gives it a second look.
struct ActiveText {
  const gmTextElement& look(bool alternate) const {
    return alternate && active2.font ? active2 : active;
  }

  gmTextElement active;
  gmTextElement active2;
};

/// The places and fonts of the select screen's faces and texts.
struct SelectLayout {
  struct Side {
    FacePlacement face;
    gmTextElement nameText;
    // The team menu places its own rows.
    gmTextElement teamItemText;
    ActiveText teamItemActiveText;
  };

  gmTextElement titleText;
  std::array<Side, kSideCount> sides;
  ActiveText stageActiveText;
  gmTextElement stageDoneText;
};

/// The layout borrows the pack's fonts.
SelectLayout readSelectLayout(const gmMotif& pack);
