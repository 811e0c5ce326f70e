#pragma once

// How a return shows a certificate's payment condition (column 12).
enum class ConditionRule {
    // "1" withheld at source (PASETYPE3), else "3" borne once (PASETYPE1),
    // else "2" borne always (PASETYPE2), else empty.
    WithheldBorneOnceBorneAlways,
    // "1" withheld at source (PASETYPE3), else "2".
    WithheldOrBorne,
};
