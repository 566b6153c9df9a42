#pragma once

// Builds the HTML preview of a report. It holds no state.
class Preview
{
public:
    Preview() = default;
};
