#pragma once

// Builds the JSON documents of the records for the cloud. It holds no state.
class JsonCreate
{
public:
    JsonCreate() = default;
};
